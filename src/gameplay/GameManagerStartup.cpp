// Creation, loading the current building, the start sequence and saving.
#include "buildings/BuildingAssetLoader.h"
#include "buildings/BuildingManagerScript.h"
#include "buildings/BuildingOrderManager.h"
#include "economy/DataManager.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Routine.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "ui/GamePlayGui.h"
#include "ui/ParticleManagerScript.h"
#include "workers/EmployeeSpawner.h"
#include "world/LoadingAnimation.h"
#include "world/RotateAround.h"

#include <string>

namespace Managers {

void GameManager::Awake() {
    if (Instance != this) {
        world().Destroy(gameObject());
        return;
    }
    _isBuildingCompleted = false;
    _isSuperEmployeeEnable = false;
    if (DataManager::Instance == nullptr) {
        gameObject().AddComponent<DataManager>();
    }
    DataManager& data = *DataManager::Instance;
    if (data.IsFirstTimeStart() != 0) {
        GetData();
        _canUseSaveData = false;
    } else {
        currentLevel = 0;
        CurrentWorkingIndex = 0;
        _canUseSaveData = true;
        _totalEmployeesUnlocked = 1;
        currentEarningUpgradePrice = startingEarningUpgradePrice;
        currentSpeedUpgradePrice = startingSpeedUpgradePrice;
        currentEmployeeCountPrice = startingEmployeeCountUpgradePrice;
        totalMoney = Money();
        totalDiamonds = data.TotalDiamonds();
    }
    IsSpeedMax = employeeSpeed >= employeeMaxSpeed;
    LoadCurrentBuilding();
}

void GameManager::GetData() {
    const DataManager& data = *DataManager::Instance;
    totalMoney = data.TotalMoney();
    currentEarningAmount = data.EmployeeCurrentEarningAmount(currentEarningAmount);
    currentEarningUpgradePrice = data.EmployeeEarningUpgradeAmount(startingEarningUpgradePrice);
    currentEmployeeCountPrice = data.EmployeeCountUpgradeAmount(startingEmployeeCountUpgradePrice);
    currentSpeedUpgradePrice = data.EmployeeSpeedUpgradeAmount(startingSpeedUpgradePrice);
    _totalEmployeesUnlocked = data.TotalEmployeesUnlocked();
    employeeSpeed = data.EmployeeCurrentSpeed();
    CurrentWorkingIndex = data.CurrentWorkingIndex();
    speedIndex = data.MultiplyFactor("SpeedIndex");
    countIndex = data.MultiplyFactor("CountIndex");
    earningIndex = data.MultiplyFactor("EarningIndex");
    timeToUpdateCountFactor = data.TimeToUpgrade("timeToUpdateCountFactor");
    timeToUpdateEarningFactor = data.TimeToUpgrade("timeToUpdateEarningFactor");
    timeToUpdateSpeedFactor = data.TimeToUpgrade("timeToUpdateSpeedFactor");
    currentLevel = data.CurrentLevel();
    totalDiamonds = data.TotalDiamonds();
    IsEarningBoostEnable = data.IsEarningBoostEnable() == 1;
    if (data.IsBoostEnable() == 1) {
        IsBoostEnable = true;
    }
}

void GameManager::LoadCurrentBuilding() {
    if (isTestMode) {
        StartCoroutine(TestBuildingSequence());
        return;
    }
    const int number = BuildingOrderManager::Instance != nullptr
                           ? BuildingOrderManager::Instance->getMyBuildingNumber(CurrentWorkingIndex)
                           : 0;
    engine::EngineLog().Info("My Building to build is " + std::to_string(number));
    if (buildingLoader == nullptr) {
        _loadError = "no building loader in the scene";
        engine::CrashLog().Error("Exception occur at GameManager LoadBuilding " + _loadError);
        return;
    }
    buildingLoader->Load(number, [this](const BuildingScripts::BuildingAssetLoader::Result& result) {
        if (!result.Ok()) {
            // The start sequence keeps waiting; the screen tells the player why.
            _loadError = result.error;
            engine::CrashLog().Error("Exception occur at GameManager OnLoadAssetDone " + result.error);
            if (auto* gui = UiScripts::GamePlayGui::Instance) {
                gui->ShowLoadError(result.error);
            }
            return;
        }
        OnLoadAssetDone(*result.building);
    });
}

void GameManager::OnLoadAssetDone(engine::GameObject& building) {
    _handle = buildingLoader->Handle();
    _building = &building;
    _building->transform().SetPositionAndRotation(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    _building->SetActive(true);
    engine::EngineLog().Info("Building loaded: " + _building->Name());
    CurrentSpeed = employeeSpeed;
    auto* turntable = world().FindObjectOfType<RotateAround>();
    _rotateScript = turntable;
    if (turntable != nullptr) {
        turntable->FrameBuilding(*_building);
    }
    auto* order = BuildingOrderManager::Instance;
    const int maxWorkers = order != nullptr ? order->getMyMaxWorkerNumber(CurrentWorkingIndex) : 0;
    auto* spawner = EmployeeSpawner::Instance;
    if (spawner != nullptr) {
        spawner->MaxEmployeesSpawn = maxWorkers;
    }
    IsEmployeeCountMax = _totalEmployeesUnlocked >= maxWorkers;
    if (device != nullptr) {
        device->SetKeepScreenAwake(true);
    }
    flagDownloaded = true;
    if (spawner != nullptr) {
        spawner->SpawnEmployees();
    }
    if (auto* particles = Other::ParticleManagerScript::Instance) {
        particles->SpawnBrickParticles(std::min(maxWorkers, 150));
    }
    if (auto* gui = UiScripts::GamePlayGui::Instance) {
        gui->UpdateButtonsUi();
    } else {
        engine::CrashLog().Error(
            "Exception occur at GameManager OnLoadAssetDone line 264 the gameplay screen is missing");
    }
}

engine::Routine GameManager::TestBuildingSequence() {
    co_await engine::WaitForSeconds{5.0f};
    if (testBuilding == nullptr) {
        co_return;
    }
    _building = &world().Instantiate(*testBuilding, testBuilding->transform().Position(),
                                     testBuilding->transform().Rotation());
    _building->SetActive(true);
    CurrentSpeed = 4.0f;
    _rotateScript = world().FindObjectOfType<RotateAround>();
    if (auto* spawner = EmployeeSpawner::Instance) {
        spawner->MaxEmployeesSpawn = 150;
    }
    _totalEmployeesUnlocked = 50;
    flagDownloaded = true;
    if (auto* spawner = EmployeeSpawner::Instance) {
        spawner->SpawnEmployees();
    }
}

void GameManager::Start() {
    StartCoroutine(StartSequence());
}

engine::Routine GameManager::StartSequence() {
    while (!flagDownloaded) {
        co_await engine::NextFrame{};
    }
    if (auto* loading = LoadingAnimation::Instance) {
        loading->DisableMe();
    }
    co_await engine::WaitForSeconds{0.25f};
    DataManager& data = *DataManager::Instance;
    if (data.IsFirstTimeStart() != 0) {
        for (std::size_t i = 0; i < bricks.size(); ++i) {
            bricks[i].LastBrickIndex = data.CurrentBrickIndex(static_cast<int>(i));
            ChangeBrickMesh(static_cast<int>(i));
        }
        _canUseSaveData = false;
    } else {
        if (!bricks.empty()) {
            ChangeBrickMesh(0);
        }
        // The marker promises a play state to load: both go to the disk in one
        // transaction, so that no kill leaves a marker without the state it names.
        data.SetIsFirstTimeStart(1);
        SaveData();
    }
    if (!_canUseSaveData) {
        for (std::size_t i = 0; i < bricks.size(); ++i) {
            const int count = bricks[i].LastBrickIndex;
            for (int k = 0; k < count; ++k) {
                if (engine::GameObject* item = GetCurrentBrick(static_cast<int>(i))) {
                    item->SetActive(true);
                }
            }
        }
    }
    if (IsBoostEnable) {
        engine::EngineLog().Info("my wait value" + std::to_string(waitTimeInQueue));
        SetQueueWait(waitTimeInQueue);
        ActiveSavedBoostersOnStart();
    } else if (countIndex > 24) {
        SetQueueWait(countIndex > 34 ? 0.12f : 0.2f);
    }
    _startSequenceDone = true;
}

void GameManager::SetQueueWait(float time) {
    if (auto* manager = BuildingScripts::BuildingManagerScript::Instance) {
        manager->UpdateWaitInQueueTime(time);
    }
}

void GameManager::SaveData() {
    if (DataManager::Instance == nullptr) {
        engine::CrashLog().Error("Exception occur at GameManager SaveData no saved state");
        return;
    }
    DataManager& data = *DataManager::Instance;
    data.SetTotalMoney(totalMoney);
    data.SetTotalDiamonds(totalDiamonds);
    data.SetEmployeeCurrentEarningAmount(currentEarningAmount);
    data.SetEmployeeEarningUpgradeAmount(currentEarningUpgradePrice);
    data.SetEmployeeCountUpgradeAmount(currentEmployeeCountPrice);
    data.SetEmployeeSpeedUpgradeAmount(currentSpeedUpgradePrice);
    for (std::size_t i = 0; i < bricks.size(); ++i) {
        data.CurrentBrickIndex(static_cast<int>(i), bricks[i].currentBrickIndex);
    }
    data.SetTotalEmployeesUnlocked(_totalEmployeesUnlocked);
    data.SetEmployeeCurrentSpeed(employeeSpeed);
    data.SetCurrentWorkingIndex(CurrentWorkingIndex);
    data.MultiplyFactor("SpeedIndex", speedIndex);
    data.MultiplyFactor("CountIndex", countIndex);
    data.MultiplyFactor("EarningIndex", earningIndex);
    data.TimeToUpgrade("timeToUpdateCountFactor", timeToUpdateCountFactor);
    data.TimeToUpgrade("timeToUpdateEarningFactor", timeToUpdateEarningFactor);
    data.TimeToUpgrade("timeToUpdateSpeedFactor", timeToUpdateSpeedFactor);
    data.SetCurrentLevel(currentLevel);
    data.SetIsEarningBoostEnable(IsEarningBoostEnable ? 1 : 0);
    data.SetIsBoostEnable(IsBoostEnable ? 1 : 0);
    if (auto* gui = UiScripts::GamePlayGui::Instance) {
        data.SetCurrentLevelFillBarValue(gui->LevelBarFill());
    }
    SaveBoosterData();
    DataManager::Store().Flush();
    if (afterSave) {
        afterSave();
    }
}

void GameManager::OnApplicationPause(bool paused) {
    if (!paused || Instance != this) {
        return;
    }
    SaveData();
    engine::EngineLog().Info("Save Data On Pause");
}

void GameManager::OnApplicationFocus(bool focused) {
    if (focused || Instance != this) {
        return;
    }
    SaveData();
    engine::EngineLog().Info("Save Data On Focus Lost");
}

void GameManager::OnDisable() {
    if (Instance != this) {
        return;
    }
    SaveData();
    engine::EngineLog().Info("Save Data On Disable");
}

void GameManager::OnApplicationQuit() {
    if (Instance == this) {
        SaveData();
    }
}

} // namespace Managers
