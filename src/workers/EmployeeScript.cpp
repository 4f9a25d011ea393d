#include "workers/EmployeeScript.h"

#include "buildings/BuildingManagerScript.h"
#include "buildings/BuildingPathScript.h"
#include "buildings/ReferenceManager.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "gameplay/GameManager.h"

namespace Helpers {

std::int32_t EmployeeScript::Walk = 0;
std::int32_t EmployeeScript::WithObject = 1;

void EmployeeScript::RotateTowardsTarget(const glm::vec3& target) {
    _tempRotation = target + glm::vec3(0.001f);
    float boost = Managers::GameManager::Instance != nullptr ? Managers::GameManager::Instance->boostFactor : 1.0f;
    glm::vec3 flat(_tempRotation.x, transform().Position().y, _tempRotation.z);
    engine::DoLookAt(transform(), flat, 0.1f / boost);
}

void EmployeeScript::UpdatePositionInQueue(int index) {
    _targetIndex = index;
    if (_currentIndex >= 0 && _currentIndex < static_cast<int>(BackwardPath.size()) &&
        BackwardPath[static_cast<std::size_t>(_currentIndex)] != nullptr) {
        RotateTowardsTarget(BackwardPath[static_cast<std::size_t>(_currentIndex)]->Position());
    }
}

void EmployeeScript::UpdatePositionInQueue(int index, int targetIndex, bool changeDirection) {
    if (changeDirection && _currentIndex >= 0 && _currentIndex < static_cast<int>(BackwardPath.size()) &&
        BackwardPath[static_cast<std::size_t>(_currentIndex)] != nullptr) {
        RotateTowardsTarget(BackwardPath[static_cast<std::size_t>(_currentIndex)]->Position());
    }
    _currentIndex = targetIndex;
    _targetIndex = index;
}

void EmployeeScript::MoveInHouse() {
    auto* manager = BuildingScripts::BuildingManagerScript::Instance;
    if (manager != nullptr && workerGroupIndex >= 0 &&
        workerGroupIndex < static_cast<int>(manager->workerGroup.size())) {
        const auto& paths = manager->workerGroup[static_cast<std::size_t>(workerGroupIndex)].buildingPaths;
        if (unitIndex >= 0 && unitIndex < static_cast<int>(paths.size()) && paths[static_cast<std::size_t>(unitIndex)]) {
            ForwardPath = paths[static_cast<std::size_t>(unitIndex)]->pathTowardsInsideBuilding;
        }
    }
    employeeState = Managers::State::None;
}

void EmployeeScript::ReadyToMoveTowardTarget() {
    auto* gm = Managers::GameManager::Instance;
    auto* refs = Managers::ReferenceManager::Instance;
    if (gm == nullptr || refs == nullptr || workerGroupIndex < 0 ||
        workerGroupIndex >= static_cast<int>(gm->bricks.size()) ||
        workerGroupIndex >= static_cast<int>(refs->buildingReferenceScript.size())) {
        return;
    }
    const auto& group = refs->buildingReferenceScript[static_cast<std::size_t>(workerGroupIndex)];
    const int floor = gm->bricks[static_cast<std::size_t>(workerGroupIndex)].currentFloorIndex;
    if (unitIndex >= 0 && unitIndex < static_cast<int>(group.buildingPath.size())) {
        const auto& floors = group.buildingPath[static_cast<std::size_t>(unitIndex)].buildingPath;
        if (floor >= 0 && floor < static_cast<int>(floors.size())) {
            const auto& path = floors[static_cast<std::size_t>(floor)];
            ForwardPath = path.pathTowardsBuilding;
            BackwardPath = path.pathTowardsBricksFromBuilding;
            ExitPoint = path.exitPoint;
            EmployeeHeight = path.employeeFloorPosition;
            _isRotate = path.isPathRotate;
            _brickPlaceDistance = path.brickPlaceDistance;
        }
    }
    _currentIndex = 0;
    _targetObject = gm->GetCurrentBrick(workerGroupIndex);
    if (_targetObject == nullptr) {
        MoveInHouse();
        return;
    }
    if (auto* manager = BuildingScripts::BuildingManagerScript::Instance) {
        manager->RemoveBrickFromStack(unitIndex, workerGroupIndex);
    }
    employeeState = Managers::State::Forward;
}

} // namespace Helpers
