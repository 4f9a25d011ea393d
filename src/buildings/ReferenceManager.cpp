/*
 * Collects, per working group, the ramps, floor marks and unit paths a building registers, and
 * switches the ramps on and off by index. Lookups go through Group and Ramp, which check the range
 * and return null, so a call with an unknown group or ramp changes nothing. Groups have to exist
 * before ramps, floor marks or winding paths are added to them.
 */
#include "buildings/ReferenceManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Managers {

ReferenceManager* ReferenceManager::Instance = nullptr;

ReferenceManager::ReferenceManager() {
    Instance = this;
}

// The check keeps a newer instance registered when an older one is destroyed after it.
ReferenceManager::~ReferenceManager() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

// The pointer refers into the vector, so it must not be kept across a call that adds groups.
BuildingReferenceScript* ReferenceManager::Group(int index) {
    if (index < 0 || index >= static_cast<int>(buildingReferenceScript.size())) {
        return nullptr;
    }
    return &buildingReferenceScript[static_cast<std::size_t>(index)];
}

void ReferenceManager::AddRamp(engine::GameObject* ramp, int workingGroupIndex) {
    if (auto* g = Group(workingGroupIndex)) {
        g->rampsList.push_back(ramp);
    }
}

// Units must arrive in order without gaps: with 2 units present, index 2 creates the third, while
// index 3 is dropped silently. Repeated calls for one unit append floors, so call order becomes
// floor order.
void ReferenceManager::AppendPath(int workingGroupIndex, int unitIndex, FloorPath path) {
    BuildingReferenceScript* g = Group(workingGroupIndex);
    if (g == nullptr || unitIndex < 0) {
        return;
    }
    if (unitIndex == static_cast<int>(g->buildingPath.size())) {
        g->buildingPath.emplace_back();
    }
    if (unitIndex >= static_cast<int>(g->buildingPath.size())) {
        return;
    }
    g->buildingPath[static_cast<std::size_t>(unitIndex)].buildingPath.push_back(std::move(path));
}

void ReferenceManager::AddPath(int workingGroupIndex, int unitIndex, engine::Transform* exitPoint,
                               engine::Transform* employeePosition,
                               std::vector<engine::Transform*> pathForward,
                               std::vector<engine::Transform*> pathBackward, bool isBrick, bool isWood,
                               bool isMirror, bool isLastRampActive, bool isAllRampsActive) {
    // Only the next free index creates a group. With 1 group present, index 1 adds one; index 2
    // adds none and the path is later dropped by AppendPath.
    if (workingGroupIndex == static_cast<int>(buildingReferenceScript.size())) {
        buildingReferenceScript.emplace_back();
    }
    // The straight form passes no rotation and a brick distance of 3, the same values a fresh
    // FloorPath has.
    AddPath(workingGroupIndex, unitIndex, exitPoint, employeePosition, std::move(pathForward),
            std::move(pathBackward), false, 3.0f, isBrick, isWood, isMirror, isLastRampActive,
            isAllRampsActive);
}

void ReferenceManager::AddPath(int workingGroupIndex, int unitIndex, engine::Transform* exitPoint,
                               engine::Transform* employeePosition,
                               std::vector<engine::Transform*> pathForward,
                               std::vector<engine::Transform*> pathBackward, bool isRotate,
                               float distanceToPlaceBrick, bool isBrick, bool isWood, bool isMirror,
                               bool isLastRampActive, bool isAllRampsActive) {
    FloorPath p;
    p.isAllRampsActive = isAllRampsActive;
    p.isLastRampActive = isLastRampActive;
    p.isBrick = isBrick;
    p.isWood = isWood;
    p.isMirror = isMirror;
    p.isPathRotate = isRotate;
    p.brickPlaceDistance = distanceToPlaceBrick;
    p.exitPoint = exitPoint;
    p.employeeFloorPosition = employeePosition;
    p.pathTowardsBuilding = std::move(pathForward);
    p.pathTowardsBricksFromBuilding = std::move(pathBackward);
    AppendPath(workingGroupIndex, unitIndex, std::move(p));
}

// A negative value is refused with a warning, whereas an unknown group is ignored silently.
void ReferenceManager::AddFloorIndex(int workerGroupIndex, int value) {
    if (value < 0) {
        engine::EngineLog().Warning("Cannot added Due To -ve Value");
        return;
    }
    if (auto* g = Group(workerGroupIndex)) {
        g->floorIndexList.push_back(value);
    }
}

// `index` is a count here: the new empty groups go after those already present, and zero or less
// adds none.
void ReferenceManager::AddNewWorkerUnits(int index) {
    for (int i = 0; i < index; ++i) {
        buildingReferenceScript.emplace_back();
    }
}

engine::GameObject* ReferenceManager::Ramp(int index, int workingGroupIndex) {
    BuildingReferenceScript* g = Group(workingGroupIndex);
    if (g == nullptr || index < 0 || index >= static_cast<int>(g->rampsList.size())) {
        engine::EngineLog().Warning("Out Of Index Ramp");
        return nullptr;
    }
    return g->rampsList[static_cast<std::size_t>(index)];
}

void ReferenceManager::EnableCurrentRamp(int index, int workingGroupIndex) {
    if (engine::GameObject* ramp = Ramp(index, workingGroupIndex)) {
        ramp->SetActive(true);
    }
}

// Looking the ramp up first gives the warning at once for a bad index and starts no timer for it.
void ReferenceManager::DisableCurrentRamp(int index, int workingGroupIndex) {
    if (Ramp(index, workingGroupIndex) == nullptr) {
        return;
    }
    // The callback holds the indices, not the ramp, so the ramp is looked up again when the delay
    // ends.
    Invoke("DisableRamp", rampHideDelay,
           [this, index, workingGroupIndex] { DisableRamp(index, workingGroupIndex); });
}

void ReferenceManager::DisableRamp(int index, int workingGroupIndex) {
    if (engine::GameObject* ramp = Ramp(index, workingGroupIndex)) {
        ramp->SetActive(false);
    }
}

// Hides the ramps at once, without the delay of DisableCurrentRamp, and skips empty slots.
void ReferenceManager::DisableAllRamps(int workingGroupIndex) {
    if (auto* g = Group(workingGroupIndex)) {
        for (engine::GameObject* ramp : g->rampsList) {
            if (ramp != nullptr) {
                ramp->SetActive(false);
            }
        }
    }
}

} // namespace Managers
