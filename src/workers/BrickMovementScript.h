#pragma once

#include "engine/Behaviour.h"
#include "engine/Material.h"
#include "workers/CrewEffects.h"

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class MeshRenderer;
} // namespace engine

namespace Helpers {

// The flying copy of a carried piece: it rises to just above the item it was thrown
// at, drops onto it, and the item appears as it lands. Pieces come from a pool and
// park themselves out of sight when done.
class BrickMovementScript : public engine::Cloneable<BrickMovementScript, engine::Behaviour> {
public:
    glm::vec3 _upPosition{0.0f};
    engine::GameObject* _targetObject = nullptr;
    engine::MeshRenderer* brickRenderer = nullptr;
    engine::GameObject* trailEffect = nullptr;
    engine::GameObject* goldenEffect = nullptr;
    bool _placeBrick = false;
    float _movingSpeed = 10.0f;
    // What the piece sounds like as it lands.
    PieceMaterial sound = PieceMaterial::Brick;

    static constexpr float riseAbove = 0.4f;
    static constexpr float landingSeconds = 0.12f;
    static constexpr glm::vec3 parkedAt{0.0f, -100.0f, 0.0f};

    // The look of the piece: `material`, or gold while golden bricks are on.
    void SetMaterial(const engine::Material& material);
    // Throws the piece at `target`, aiming 0.4 above `upPos`, and activates it.
    void SetBrickPosition(engine::GameObject* target, const glm::vec3& upPos);

    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void Landed();
};

} // namespace Helpers
