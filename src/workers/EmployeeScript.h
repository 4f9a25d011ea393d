#pragma once

#include "buildings/QueuedWorker.h"
#include "engine/Behaviour.h"
#include "workers/State.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class Collider;
class GameObject;
class MeshRenderer;
class Transform;
} // namespace engine

namespace Managers {
struct FloorPath;
}

namespace BuildingScripts {
class BuildingUnitScript;
}

namespace Helpers {

class BrickMovementScript;

// One worker: waits in its unit's queue, carries an item up the floor path, places it
// and rejoins the queue; at the end it walks into the building and goes.
class EmployeeScript : public engine::Cloneable<EmployeeScript, engine::Behaviour>, public QueuedWorker {
public:
    engine::GameObject* brickObject = nullptr;
    engine::GameObject* woodObject = nullptr;
    engine::GameObject* mirrorObject = nullptr;
    engine::GameObject* trailEffect = nullptr;
    engine::GameObject* fireEffect = nullptr;
    engine::GameObject* coinParticles = nullptr;
    engine::GameObject* goldenBrickEffect = nullptr;
    engine::GameObject* _targetObject = nullptr;
    engine::Transform* EmployeeHeight = nullptr;
    engine::Transform* ExitPoint = nullptr;
    std::vector<engine::Transform*> ForwardPath;
    std::vector<engine::Transform*> BackwardPath;
    float _brickPlaceDistance = 3.0f;
    engine::Animator* _animator = nullptr;
    engine::Collider* _coll = nullptr;
    std::int32_t _currentIndex = 0;
    std::int32_t _targetIndex = 0;
    bool _canPlaceBrickWhileRotate = false;
    bool _isRotate = false;
    static constexpr std::string_view Walk = "SimpleWalk";
    static constexpr std::string_view WithObject = "WalkWithObject";
    glm::vec3 _pos{0.0f};
    engine::MeshRenderer* _brickMaterial = nullptr;
    glm::vec3 _brickScale{1.0f}; // the carried brick's authored scale
    bool IsMaterialUpdate = false;
    BrickMovementScript* _tempBrick = nullptr;
    std::int32_t unitIndex = 0;
    std::int32_t workerGroupIndex = 0;
    Managers::State employeeState = Managers::State::Backward;
    glm::vec3 _tempRotation{0.0f};
    // Set at the exit point (and from the start): the collider goes on when the
    // worker's queue place becomes the head.
    bool _headMarkerArmed = true;
    // Leaving a floor: the waypoint of `ForwardPath` the worker walks down to, or -1
    // once it stands at the exit point's level and heads straight for it.
    std::int32_t _exitIndex = -1;

    static constexpr float placeReach = 1.0f;
    static constexpr float turnSeconds = 0.1f;
    static constexpr float coinSeconds = 1.0f;
    // How far above the exit point a worker may still walk straight to it: one brick.
    static constexpr float exitStep = 0.5f;

    // The queue sends this worker, at its head, on a trip.
    void JoinUnit(int unit, int group) override {
        unitIndex = unit;
        workerGroupIndex = group;
    }
    void ReadyToMoveTowardTarget() override;
    // The queue sends this worker into the finished building.
    void MoveInHouse() override;
    // The worker's queue place becomes `index`.
    void UpdatePositionInQueue(int index) override;
    // A worker fresh from a bus enters the line at waypoint `targetIndex`.
    void UpdatePositionInQueue(int index, int targetIndex, bool changeDirection) override;
    // Takes the paths of floor path `path`.
    void TakePaths(const Managers::FloorPath& path);
    void PlayCoinParticles();
    void UpdateBrickToGoldenBrick();
    void SimpleWalk();
    void WalkWithObject();
    void RotateTowardsTarget(const glm::vec3& target);

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::GameObject& other) override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void MoveTowardsBuilding();
    void MoveInQueue();
    void MoveToPlaceBrick();
    void MoveToExit();
    void BeginExit();
    void MoveInsideTheHouse();
    void PlaceBrick();
    void HideParticles();
    void ArmHeadMarker();
    bool StepTo(const glm::vec3& target);
    void AdvanceTurn();
    void EndTurn();

    // The turn under way: from one rotation to another at a constant rate, advanced by
    // the worker itself each frame (hundreds of workers turn at every waypoint; a tween
    // apiece cost more than the walking).
    glm::quat _turnFrom{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat _turnTo{1.0f, 0.0f, 0.0f, 0.0f};
    float _turnElapsed = 0.0f;
    float _turnDuration = 0.0f;
    std::int64_t _turnFrame = -1; // the frame it was asked for during LateUpdate, else -1
    bool _turning = false;
    // What the effects and the animation speed were last set to (-1, NaN: not yet).
    int _fireShown = -1;
    int _trailShown = -1;
    float _animatorSpeed = std::numeric_limits<float>::quiet_NaN();
    BuildingScripts::BuildingUnitScript* Unit() const;
    const Managers::FloorPath* CurrentFloorPath() const;
    // Every floor's path of this worker's unit (empty when it has none yet).
    std::span<const Managers::FloorPath> UnitFloorPaths() const;
};

} // namespace Helpers
