#pragma once

#include "engine/MeshRenderer.h"

namespace Helpers {

// The models of the crew and its vehicles (the helicopter and its rotor too), added to
// the engine's meshes by name; the frontend draws them by the same names. Register()
// adds them all before a landmark asset naming them is read (CrewParts does it).
struct CrewMeshes {
    // The worker figure's animator: either walk bool makes it walk, WalkWithObject with
    // the arms held forward as if carrying; Throwing (named "Start") plays the super
    // worker's throwing loop; WalkRate (float) is walk cycles per second at
    // Animator::speed 1.
    static constexpr const char* SimpleWalk = "SimpleWalk";
    static constexpr const char* WalkWithObject = "WalkWithObject";
    static constexpr const char* Throwing = "Start";
    static constexpr const char* WalkRate = "WalkRate";

    static engine::MeshKind Worker() { return engine::RegisterMesh("worker"); }
    static engine::MeshKind Bus() { return engine::RegisterMesh("bus"); }
    static engine::MeshKind Truck() { return engine::RegisterMesh("truck"); }
    static engine::MeshKind Car() { return engine::RegisterMesh("car"); }
    static engine::MeshKind Helicopter() { return engine::RegisterMesh("helicopter"); }
    static engine::MeshKind Rotor() { return engine::RegisterMesh("rotor"); }
    static void Register() {
        Worker();
        Bus();
        Truck();
        Car();
        Helicopter();
        Rotor();
    }
};

} // namespace Helpers
