#pragma once

#include "buildings/WorkingGroup.h"
#include "engine/Behaviour.h"
#include "engine/Material.h"

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Helpers {
class QueuedWorker;
}

namespace BuildingScripts {

class BuildingOrnamentScript;
class DoorScript;

// The manager of one building on the game screen: it gives every unit its indices,
// keeps the brick piles, their looks and trucks, the golden-brick effects and the doors.
class BuildingManagerScript : public engine::Behaviour {
public:
    static BuildingManagerScript* Instance;
    ~BuildingManagerScript() override;

    engine::Transform* bonusPosition = nullptr;
    BuildingOrnamentScript* ornamentScript = nullptr;
    std::vector<Managers::WorkingGroup> workerGroup;
    std::vector<engine::GameObject*> goldenEffect;
    engine::Transform* rotatePoint = nullptr;
    engine::GameObject* temporaryObjects = nullptr;
    std::vector<DoorScript*> doorScript;
    std::int32_t _brickCount = 0;
    bool _isNeedMoreBricks = false;

    void Awake() override;
    void Start() override;

    void WorkerGroupInit();
    void AddEmployeeToUnit(Helpers::QueuedWorker* employeeScript, int unitIndex, int workerGroupIndex,
                           bool value);
    // A piece leaves pile `index`; a pile running low calls its truck.
    void RemoveBrickFromStack(int index, int workerGroupIndex);
    void NeedMoreBricks(int index, int workerGroupIndex);
    // The truck has unloaded: the pile is full again.
    void GetBricks(int index, int workingGroupIndex);
    void ShowWoodObjects();
    void UpdateBrick(const engine::Material& mat, int workerGroupIndex);
    void UpdateToGoldenBrick();
    void UpdateWaitInQueueTime(float time);
    void ShowGoldenEffect();
    void HideGoldenEffect();
    // Opens or closes every door; the temporary objects go 10 seconds later.
    void OpenDoor();
    void CloseDoor();
    void FinalizeBuilding();

    // More than this many pieces taken from a pile call the truck.
    static constexpr int pileReserve = 30;
    static constexpr float finalizeDelay = 10.0f;
    static constexpr float pileGrowSeconds = 0.75f;

private:
    Helpers::TempObjects* Pile(int index, int workerGroupIndex);
    void RefreshPiles(const engine::Material& mat, Managers::WorkingGroup& group);
};

} // namespace BuildingScripts
