#pragma once

namespace engine {

class World;

// A per-world service stepped by the frame loop (physics, input, UI).
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    // Start of the frame, before any behaviour runs (input is sampled here).
    virtual void BeginFrame(World& /*world*/) {}
    // After each fixed step of the behaviours.
    virtual void FixedStep(World& /*world*/, float /*dt*/) {}
    // After Update, before routines, tweens and LateUpdate.
    virtual void AfterUpdate(World& /*world*/) {}
    // After LateUpdate (kinematic movement of the frame is final here).
    virtual void AfterLateUpdate(World& /*world*/) {}
};

} // namespace engine
