/*
 * Hands out a building's bricks and then its doors and windows, one at a time, to each working
 * group, and moves the site on when all are used up. Each request to GetCurrentBrick advances that
 * group's record in bricks, and on the way switches ramps at floor starts and the carried brick's
 * look at batch starts. When every group has run out, the screen is told to hide its UI.
 * ShowCompleteEffect then advances the building order, saves, and starts the confetti and the
 * rotating view.
 */
#include "gameplay/GameManager.h"

#include "buildings/BuildingAssetLoader.h"
#include "buildings/BuildingCompleteScript.h"
#include "buildings/BuildingManagerScript.h"
#include "buildings/BuildingOrderManager.h"
#include "buildings/BuildingOrnamentScript.h"
#include "buildings/ReferenceManager.h"
#include "economy/DataManager.h"
#include "gameplay/GameScreen.h"
#include "economy/Preferences.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/World.h"
#include "engine/PreferenceStore.h"
#include "workers/EmployeeSpawner.h"

#include <algorithm>
#include <cmath>

namespace Managers {

GameManager* GameManager::Instance = nullptr;

GameManager::GameManager() {
    // The first manager built becomes the shared one and also the current work site; later ones
    // leave both pointers alone.
    if (Instance == nullptr) {
        Instance = this;
        WorkSite::Current = this;
    }
}

GameManager::~GameManager() {
    // Only the registered manager clears the pointers, so destroying another one does not unhook
    // it.
    if (Instance == this) {
        Instance = nullptr;
        WorkSite::Current = nullptr;
    }
}

int GameManager::MaxWorkers() const {
    return EmployeeSpawner::Instance != nullptr ? EmployeeSpawner::Instance->MaxEmployeesSpawn : 0;
}

// Not a plain getter: each successful call uses up an item. One running index covers both lists,
// so with 10 bricks and 3 doors, indices 0 to 9 are bricks, 10 to 12 are doors, and at 13 the call
// returns null and marks the portion complete.
engine::GameObject* GameManager::GetCurrentBrick(int workingGroupIndex) {
    if (workingGroupIndex < 0 || workingGroupIndex >= static_cast<int>(bricks.size())) {
        return nullptr;
    }
    Bricks& b = bricks[static_cast<std::size_t>(workingGroupIndex)];
    const int brickCount = static_cast<int>(b.listOfBricks.size());
    if (b.currentBrickIndex < brickCount) {
        _go = b.listOfBricks[static_cast<std::size_t>(b.currentBrickIndex)];
        // Must run before the index moves on, because it compares the index of the brick being
        // handed out with the floor starts.
        ChangeBuildingPath(workingGroupIndex);
        auto* refs = ReferenceManager::Instance;
        if (refs != nullptr && workingGroupIndex < static_cast<int>(refs->buildingReferenceScript.size())) {
            auto& batches =
                refs->buildingReferenceScript[static_cast<std::size_t>(workingGroupIndex)].indexList;
            // TempIndex counts bricks since the last change of look, so the list holds batch
            // lengths, not absolute positions. Counting from zero, {5, 3} changes the look at
            // brick 5 and again at brick 8. Used entries are removed from the shared reference
            // data.
            if (!batches.empty() && batches.front() == b.TempIndex) {
                ChangeBrickMesh(workingGroupIndex);
                b.TempIndex = 0;
                batches.pop_front();
            }
        }
        // Moved only after ChangeBrickMesh, which reads the brick at the current index.
        b.currentBrickIndex += 1;
        b.TempIndex += 1;
        return _go;
    }
    // Each group walks its own door-and-window items: its position among them follows
    // from its own count, so one group's items never use up another's.
    const int doorIndex = b.currentBrickIndex - brickCount;
    if (doorIndex < static_cast<int>(b.listOfDoorAndWindows.size())) {
        ChangeBuildingPath(workingGroupIndex);
        // True for the group's first door or window only, so the wood objects are shown once per
        // pass through the list.
        if (doorIndex == 0) {
            if (auto* manager = BuildingScripts::BuildingManagerScript::Instance) {
                manager->ShowWoodObjects();
            }
            b.isWoodWorkingStart = true;
        }
        _go = b.listOfDoorAndWindows[static_cast<std::size_t>(doorIndex)];
        _otherIndex += 1;
        b.currentBrickIndex += 1;
        return _go;
    }
    _go = nullptr;
    // A group is marked only when it asks again after its last item, and the index then stays put,
    // so further requests end here too. A group with no items is complete at its first request.
    b.isPortionComplete = true;
    if (std::all_of(bricks.begin(), bricks.end(), [](const Bricks& r) { return r.isPortionComplete; })) {
        IsBuildingComplete();
    }
    return nullptr;
}

// Does something only when the current index is the first of a floor. With floor starts {0, 40,
// 90}, index 40 selects floor 1, while 41 leaves the ramps as they are. The caller must pass a
// valid group index; only the reference list's upper bound is checked here.
void GameManager::ChangeBuildingPath(int workerGroupIndex) {
    auto* refs = ReferenceManager::Instance;
    if (refs == nullptr || workerGroupIndex >= static_cast<int>(refs->buildingReferenceScript.size())) {
        return;
    }
    Bricks& b = bricks[static_cast<std::size_t>(workerGroupIndex)];
    const auto& group = refs->buildingReferenceScript[static_cast<std::size_t>(workerGroupIndex)];
    auto mark = std::find(group.floorIndexList.begin(), group.floorIndexList.end(), b.currentBrickIndex);
    if (mark == group.floorIndexList.end()) {
        return;
    }
    b.currentFloorIndex = static_cast<int>(mark - group.floorIndexList.begin());
    const int floor = b.currentFloorIndex;
    if (!group.buildingPath.empty() && floor < static_cast<int>(group.buildingPath[0].buildingPath.size())) {
        const FloorPath& path = group.buildingPath[0].buildingPath[static_cast<std::size_t>(floor)];
        if (!path.isLastRampActive) {
            refs->DisableCurrentRamp(floor - 1, workerGroupIndex);
        }
        if (!path.isAllRampsActive) {
            refs->DisableAllRamps(workerGroupIndex);
        }
    }
    // Reached even when the floor has no path entry, and after the disabling calls.
    refs->EnableCurrentRamp(floor, workerGroupIndex);
}

// Takes the look of the upcoming bricks from the one at the current index and passes it to the
// workers and the building manager.
void GameManager::ChangeBrickMesh(int workerGroupIndex) {
    if (workerGroupIndex < 0 || workerGroupIndex >= static_cast<int>(bricks.size())) {
        return;
    }
    const Bricks& b = bricks[static_cast<std::size_t>(workerGroupIndex)];
    if (b.currentBrickIndex < 0 || b.currentBrickIndex >= static_cast<int>(b.listOfBricks.size())) {
        return;
    }
    engine::GameObject* brick = b.listOfBricks[static_cast<std::size_t>(b.currentBrickIndex)];
    if (brick == nullptr) {
        return;
    }
    if (auto* renderer = brick->GetComponent<engine::MeshRenderer>()) {
        // A brick without a renderer leaves the previous material in place, and that one is then
        // passed on.
        tempBrickMaterial = engine::Material::Of(*renderer);
    }
    // Anything not close to half length counts as a whole brick: with a tolerance of 0.05, a scale
    // of 0.54 gives 0.5 and 0.6 gives 1. The tiny extra absorbs float rounding at the limit.
    BrickXSize =
        std::fabs(brick->transform().LocalScale().x - 0.5f) <= halfBrickTolerance + 1e-6f ? 0.5f : 1.0f;
    // With golden bricks the material and size are still recorded above, but the workers and the
    // manager keep what they show.
    if (UseGoldenBrick()) {
        return;
    }
    if (auto* spawner = EmployeeSpawner::Instance) {
        spawner->UpdateEmployeeBricks();
    }
    if (auto* manager = BuildingScripts::BuildingManagerScript::Instance) {
        manager->UpdateBrick(tempBrickMaterial, workerGroupIndex);
    }
}

void GameManager::IsBuildingComplete() {
    // Groups that ask again after the end come back here, and the flag keeps the UI from being
    // hidden a second time.
    if (_isBuildingCompleted) {
        return;
    }
    _isBuildingCompleted = true;
    if (screen != nullptr) {
        screen->HideUiOnBuildingComplete();
    }
}

void GameManager::IncreaseBuildingIndex() {
    const int total = BuildingOrderManager::EntryCount(Preferences::Instance().Building_order());
    // With 5 entries, index 3 moves to 4; at 4 the index stays and CanResetData is set instead.
    if (CurrentWorkingIndex < total - 1) {
        // Reported before the index changes, so it names the finished building, while the unlock
        // report below names the next one.
        if (reportBuildingCompleted) {
            reportBuildingCompleted(CurrentWorkingIndex, currentLevel);
        }
        CurrentWorkingIndex += 1;
        if (reportBuildingUnlocked) {
            reportBuildingUnlocked(CurrentWorkingIndex, currentLevel);
        }
        // Requests start from each group's first brick again. After the last building the counts
        // are left alone, so the groups stay at their end.
        for (Bricks& b : bricks) {
            b.currentBrickIndex = 0;
        }
        CanResetData = false;
    } else {
        CanResetData = true;
    }
    // Every completion reaches the disk at once, the last landmark's too: a kill while
    // the game waits for the prestige choice must not throw the landmark away.
    if (SaveData()) {
        // Logged and announced only when SaveData reports success.
        engine::EngineLog().Info("Completion saved at working index " + std::to_string(CurrentWorkingIndex));
        if (afterSave) {
            afterSave("completion");
        }
    }
}

void GameManager::StartWorking(int unit) {
    if (unit < 0 || unit >= static_cast<int>(bricks.size())) {
        return;
    }
    Bricks& record = bricks[static_cast<std::size_t>(unit)];
    // Adds up over the units started, so starting the same unit twice counts its items twice.
    _totalBrickCount += record.ItemCount();
    if (IsBoostEnable) {
        // The factors multiply: speed 2, boost 1.5 and temporary factor 2 give 6. Without a boost
        // CurrentSpeed is not touched.
        CurrentSpeed = employeeSpeed * boostFactor * _tempBoosterFactor;
    }
    // The employees come once for the whole site, with the first unit started.
    if (!_isEmployeeSpawned) {
        if (auto* spawner = EmployeeSpawner::Instance) {
            spawner->SpawnEmployeeBuss(_totalEmployeesUnlocked);
        }
        _isEmployeeSpawned = true;
    }
    if (!record.listOfDoorAndWindows.empty()) {
        if (screen != nullptr) {
            screen->SpawnDoorAndWindowParticles();
        }
        if (engine::GameObject* last = record.listOfDoorAndWindows.back()) {
            // The last item of the list carries the script that opens the door. The check keeps a
            // repeated start from adding a second one, and an existing script keeps its task.
            if (last->GetComponent<BuildingScripts::BuildingCompleteScript>() == nullptr) {
                last->AddComponent<BuildingScripts::BuildingCompleteScript>().task =
                    BuildingScripts::MyTask::OpenDoor;
            }
        }
    }
}

void GameManager::ShowCompleteEffect() {
    auto* manager = BuildingScripts::BuildingManagerScript::Instance;
    // The finished landmark's ornaments are cleared before the order moves on, so that
    // both reach the disk in the one transaction of the completion save.
    if (manager != nullptr && manager->ornamentScript != nullptr) {
        manager->ornamentScript->ResetOrnaments();
    }
    // Saves as well as advancing the index, so what follows here is not part of that save.
    IncreaseBuildingIndex();
    if (manager != nullptr) {
        manager->FinalizeBuilding();
    }
    if (confettiParticles != nullptr) {
        // Over the landmark's middle, wherever the landmark stands.
        if (manager != nullptr && manager->rotatePoint != nullptr) {
            // Six units above the rotation point. Without one, the confetti plays where it already
            // is.
            confettiParticles->transform().SetPosition(manager->rotatePoint->Position() + glm::vec3(0.0f, 6.0f, 0.0f));
        }
        // Activated before the burst is played, which starts at the current world time.
        confettiParticles->SetActive(true);
        if (auto* burst = confettiParticles->GetComponent<engine::ParticleSystem>()) {
            burst->Play(world().time().time);
        }
    }
    if (screen != nullptr) {
        screen->StartRotating();
    }
}

void GameManager::ShowOrnamentPanelOnBuildingComplete() {
    if (screen != nullptr) {
        screen->ShowOrnamentPanelOnBuildingComplete();
    }
}

void GameManager::UnloadResourceBuilding() {
    if (screen != nullptr) {
        screen->ShowLoading();
    }
    if (buildingLoader != nullptr) {
        // The key is read for the log before the loader is released.
        engine::EngineLog().Info("Unloading " + buildingLoader->Key());
        buildingLoader->Release();
    }
}

} // namespace Managers
