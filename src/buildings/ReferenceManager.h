#pragma once

#include "buildings/BuildingReferenceScript.h"
#include "engine/Behaviour.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Managers {

// The registry of the game screen: what each working group of the current building
// registered (floor marks, brick batches, floor paths per unit, ramps). Empty when the
// screen loads; the building fills it on its first frame.
class ReferenceManager : public engine::Behaviour {
public:
    static ReferenceManager* Instance;

    ReferenceManager();
    ~ReferenceManager() override;

    std::vector<BuildingReferenceScript> buildingReferenceScript;

    void AddRamp(engine::GameObject* ramp, int workingGroupIndex);
    // Creates the group entry when `workingGroupIndex` is the next free one, and the
    // unit entry when `unitIndex` is the next free one.
    void AddPath(int workingGroupIndex, int unitIndex, engine::Transform* exitPoint,
                 engine::Transform* employeePosition, std::vector<engine::Transform*> pathForward,
                 std::vector<engine::Transform*> pathBackward, bool isBrick, bool isWood, bool isMirror,
                 bool isLastRampActive, bool isAllRampsActive);
    // The winding form; it creates a missing unit entry but never a missing group.
    void AddPath(int workingGroupIndex, int unitIndex, engine::Transform* exitPoint,
                 engine::Transform* employeePosition, std::vector<engine::Transform*> pathForward,
                 std::vector<engine::Transform*> pathBackward, bool isRotate, float distanceToPlaceBrick,
                 bool isBrick, bool isWood, bool isMirror, bool isLastRampActive, bool isAllRampsActive);
    void AddFloorIndex(int workerGroupIndex, int value);
    void AddNewWorkerUnits(int index);
    void EnableCurrentRamp(int index, int workingGroupIndex);
    // Hides the ramp 8 seconds later (DisableRamp).
    void DisableCurrentRamp(int index, int workingGroupIndex);
    void DisableAllRamps(int workingGroupIndex);

    static constexpr float rampHideDelay = 8.0f;

private:
    BuildingReferenceScript* Group(int index);
    engine::GameObject* Ramp(int index, int workingGroupIndex);
    void DisableRamp(int index, int workingGroupIndex);
    void AppendPath(int workingGroupIndex, int unitIndex, FloorPath path);
};

} // namespace Managers
