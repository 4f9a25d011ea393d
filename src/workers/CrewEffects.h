#pragma once

#include <glm/glm.hpp>

namespace engine {
class Transform;
}

namespace Helpers {

class BrickMovementScript;

// What a carried piece is made of: its landing sounds like it.
enum class PieceMaterial { Brick, Wood, Glass };

// The screen's side of the crew's work: the pools of flying pieces the workers throw,
// and what the screen shows and plays when one lands (a burst, the placing sound, the
// floating money text). Declared here, below the screen; the effect pools of the HUD
// (ui/ParticleManagerScript) implement it and set `Current` while they live.
class CrewEffects {
public:
    // The running scene's effects, or nullptr when none are up (then nothing is thrown).
    static inline CrewEffects* Current = nullptr;

    // The next pooled piece of each kind; none when its pool is empty.
    virtual BrickMovementScript* GetBrickParticle() = 0;
    virtual BrickMovementScript* GetWoodParticle() = 0;
    virtual BrickMovementScript* GetMirrorParticle() = 0;
    // A dust puff at that place (a truck's brick landing on the pile).
    virtual void ShowDustParticle(engine::Transform& at) = 0;
    // A thrown piece of `material` landed on its item, whose top is at `top`.
    virtual void PieceLanded(BrickMovementScript& piece, PieceMaterial material, const glm::vec3& top) = 0;

protected:
    ~CrewEffects() = default;
};

} // namespace Helpers
