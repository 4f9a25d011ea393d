#pragma once

#include "engine/Behaviour.h"
#include "engine/Physics.h"

#include <glm/glm.hpp>

namespace engine {
class Camera;
class GameObject;
} // namespace engine

// Tap to speed up: a tap on the landmark runs the workers at `boostMultiplier` (unless a
// real boost runs) until 0.4 s after the last tap, so a player who keeps tapping keeps
// them fast. Each tap also shows the tap effect where it hits.
class CameraScript : public engine::Behaviour {
public:
    // The layer of the landmark's tap volume.
    static constexpr int kTapLayer = 8;
    static constexpr float kTapBoostSeconds = 0.4f;

    float boostMultiplier = 2.0f;
    engine::Camera* cam = nullptr;
    int tapMask = engine::Physics::LayerBit(kTapLayer);
    engine::GameObject* tapParticle = nullptr;  // first finger (pointer button 0)
    engine::GameObject* tapParticle1 = nullptr; // second finger (pointer button 1)

    void Update() override;

    // Gives the landmark one box collider on the tap layer around all of its meshes, so a
    // tap anywhere on it counts. Safe to call again for a new landmark.
    static void AddTapVolume(engine::GameObject& building);

private:
    void SetBoost();
    void ShowTap(engine::GameObject* effect, const glm::vec2& at);

    const engine::GameObject* _volumeFor = nullptr;
};
