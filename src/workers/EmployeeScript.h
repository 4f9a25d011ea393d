#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/Behaviour.h"
#include "workers/State.h"

namespace engine {
class Animator;
class GameObject;
class MeshRenderer;
class Transform;
} // namespace engine

namespace Helpers {

class BrickMovementScript;

// One worker: waits in its unit's queue, carries an item up the floor path, places it
// and rejoins the queue.
class EmployeeScript : public engine::Behaviour {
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
    engine::Component* _coll = nullptr;
    std::int32_t _currentIndex = 0;
    std::int32_t _targetIndex = 0;
    bool _canPlaceBrickWhileRotate = false;
    bool _isRotate = false;
    static std::int32_t Walk;
    static std::int32_t WithObject;
    glm::vec3 _pos{0.0f};
    engine::MeshRenderer* _brickMaterial = nullptr;
    bool IsMaterialUpdate = false;
    BrickMovementScript* _tempBrick = nullptr;
    std::int32_t unitIndex = 0;
    std::int32_t workerGroupIndex = 0;
    Managers::State employeeState = Managers::State::Backward;
    glm::vec3 _tempRotation{0.0f};

    // The queue sends this worker, at its head, on a trip.
    void ReadyToMoveTowardTarget();
    // The queue sends this worker into the finished building.
    void MoveInHouse();
    // The worker's queue place becomes `index`.
    void UpdatePositionInQueue(int index);
    // A worker fresh from a bus enters the line at waypoint `targetIndex`.
    void UpdatePositionInQueue(int index, int targetIndex, bool changeDirection);
    void RotateTowardsTarget(const glm::vec3& target);
};

} // namespace Helpers
