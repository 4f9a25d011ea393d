#pragma once

#include "engine/AnimatorParams.h"
#include "engine/Behaviour.h"

#include <cstdint>
#include <glm/glm.hpp>

namespace engine {
class Animator;
class GameObject;
class Transform;
} // namespace engine

namespace Helpers {

class BrickMovementScript;

// The super worker of one unit: while the super-worker reward runs it runs in from
// the side to a stop next to its unit's pile and throws bricks onto the building,
// each one taken from the pile and paid like a placed item, until its own 15 s of
// throwing are used up or the group has no item left; then it runs off.
class SuperEmployeeScript : public engine::Cloneable<SuperEmployeeScript, engine::Behaviour> {
public:
    engine::Transform* StartPosition = nullptr;
    engine::Transform* EndPosition = nullptr;
    engine::Transform* StopPosition = nullptr;
    // The hand the bricks leave from.
    engine::Transform* brickPosition = nullptr;
    std::int32_t SuperEmployeeIndex = 0;
    std::int32_t SuperEmployeeGroupIndex = 0;
    engine::GameObject* _targetBrick = nullptr;
    BrickMovementScript* _brick = nullptr;
    bool _canDropBricks = false;
    float _boosterTimer = throwingSeconds;
    float _delayTime = throwGapSeconds;
    bool _isBrickPicked = false;

    // The animator parameter that plays the throwing loop.
    static constexpr const char* Start = engine::AnimatorParams::Throwing;
    static constexpr float throwingSeconds = 15.0f;
    static constexpr float throwGapSeconds = 0.05f;
    static constexpr float runSeconds = 1.0f;

    void ShowSuperWorker();
    void HideSuperWorker();
    void PickBrick();
    void DropBrick();
    // Bricks thrown since it was made (for the run report and tests).
    int Throws() const { return _throws; }
    // It is on its way off.
    bool Leaving() const { return _leaving; }

    void Awake() override;
    void FixedUpdate() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void Run(bool on);
    void StartThrowing();
    void FaceTowards(const glm::vec3& point);

    engine::Animator* _animator = nullptr;
    bool _leaving = false;
    int _throws = 0;
};

} // namespace Helpers
