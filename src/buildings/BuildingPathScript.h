/*
 * Defines the record of one floor route and the base class that produces a list of them. Entries
 * are built by nesting small helpers: Straight or Winding creates one, then Carry and Ramps take
 * it by value, change its flags and return it. An entry borrows the script's path vectors instead
 * of copying them, so it must not outlive the script.
 */
#pragma once

#include "engine/Behaviour.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Transform;
}

namespace BuildingScripts {

// One floor path as a path script registers it.
struct FloorPathEntry {
    engine::Transform* exitPoint = nullptr;
    engine::Transform* employeePosition = nullptr;
    // Not owned. Both path pointers must be set before AssignPaths, which dereferences them.
    const std::vector<engine::Transform*>* pathForward = nullptr;
    const std::vector<engine::Transform*>* pathBackward = nullptr;
    bool isRotate = false; // winding: registered with the second form and its distance
    // Read only when isRotate is set.
    float distanceToPlaceBrick = 3.0f;
    // The defaults from here on describe a plain brick floor with its ramps active, so such a
    // floor needs neither Carry nor Ramps.
    bool isBrick = true;
    bool isWood = false;
    bool isMirror = false;
    bool isLastRampActive = true;
    bool isAllRampsActive = true;
};

// Registers one unit's floor paths on its first frame (AssignPaths).
class BuildingPathScript : public engine::Behaviour {
public:
    using PointFields = std::vector<std::pair<std::string, engine::Transform**>>;
    using PathFields = std::vector<std::pair<std::string, std::vector<engine::Transform*>*>>;

    // Both indices are written by BuildingManagerScript::WorkerGroupInit and must be in place
    // before Start registers the paths.
    std::int32_t UnitIndex = 0;
    std::int32_t workerGroupIndex = 0;
    engine::Transform* exitBasePoint = nullptr;
    engine::Transform* exitRoofPoint = nullptr;
    engine::Transform* employeeBasePosition = nullptr;
    engine::Transform* employeeRoofPosition = nullptr;
    std::vector<engine::Transform*> pathTowardsBase;
    std::vector<engine::Transform*> pathTowardsRoof;
    std::vector<engine::Transform*> pathTowardsBrickFromBase;
    std::vector<engine::Transform*> pathTowardsBricksFromRoof;
    // Not used by the base Floors; it is reachable by name through Paths.
    std::vector<engine::Transform*> pathTowardsInsideBuilding;

    void Start() override { AssignPaths(); }
    virtual void AssignPaths();

    // The floor paths in floor order.
    virtual std::vector<FloorPathEntry> Floors() const;
    // Every transform and path field by name (for reading assets).
    virtual PointFields Points();
    // Like Points, hands out the addresses of the fields, so a write through them changes this
    // script directly.
    virtual PathFields Paths();

protected:
    // Keeps the addresses of `forward` and `backward`, so callers must pass vectors that live on,
    // such as members, and not temporaries.
    static FloorPathEntry Straight(engine::Transform* exit, engine::Transform* position,
                                   const std::vector<engine::Transform*>& forward,
                                   const std::vector<engine::Transform*>& backward) {
        FloorPathEntry e;
        e.exitPoint = exit;
        e.employeePosition = position;
        e.pathForward = &forward;
        e.pathBackward = &backward;
        return e;
    }
    // Starts from a straight entry and replaces the default distance of 3 with its own.
    static FloorPathEntry Winding(float distance, engine::Transform* exit, engine::Transform* position,
                                  const std::vector<engine::Transform*>& forward,
                                  const std::vector<engine::Transform*>& backward) {
        FloorPathEntry e = Straight(exit, position, forward, backward);
        e.isRotate = true;
        e.distanceToPlaceBrick = distance;
        return e;
    }
    // Sets all three flags together: false, true, false turns the default brick load into wood
    // alone.
    static FloorPathEntry Carry(FloorPathEntry e, bool brick, bool wood, bool mirror) {
        e.isBrick = brick;
        e.isWood = wood;
        e.isMirror = mirror;
        return e;
    }
    static FloorPathEntry Ramps(FloorPathEntry e, bool last, bool all) {
        e.isLastRampActive = last;
        e.isAllRampsActive = all;
        return e;
    }
};

} // namespace BuildingScripts
