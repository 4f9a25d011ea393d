// Creation, loading the current building, the start sequence and saving.
#include "buildings/BuildingAssetLoader.h"
#include "buildings/BuildingManagerScript.h"
#include "buildings/BuildingOrderManager.h"
#include "economy/DataManager.h"
#include "economy/Preferences.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Routine.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameScreen.h"
#include "workers/EmployeeSpawner.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>

namespace Managers {

namespace {
// A stored value outside what the game can reach (a damaged or edited store) would hang the
// replay of bricks or overflow the price arithmetic: it is taken to the nearest valid value,
// with a line in the log.
template <typename T> T Clamped(std::string_view key, T value, T lowest, T highest) {
    // NaN is the one value that differs from itself. It needs its own case because std::clamp
    // would hand it back unchanged; for the integer fields this test is false.
    const bool nan = value != value;
    const T clamped = nan ? lowest : std::clamp(value, lowest, highest);
    if (nan || clamped != value) {
        engine::EngineLog().Warning("Saved value out of range: " + std::string(key) + " = " +
                                    std::to_string(value) + ", using " + std::to_string(clamped));
    }
    return clamped;
}

// Appends the decimal digits of `value` without a temporary string.
void AppendNumber(std::string& out, long long value) {
    // The longest 64-bit value takes 20 characters with its sign, so the conversion fits and its
    // error code needs no check.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

constexpr int maxLevel = 1000000;
constexpr int maxUpgradeLevel = 100000;
// A bound for the stored number only; the limit of the current building is the local maxWorkers in
// OnLoadAssetDone.
constexpr int maxWorkers = 100000;
constexpr float maxDivisor = 1000.0f;
} // namespace

void GameManager::Awake() {
    // Instance has to point here before Awake runs. A second manager in the scene destroys its
    // object and touches neither the play state nor the loader.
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
    // Despite its name, a value other than 0 means that a game has been saved before;
    // StartSequence sets it to 1 on a fresh start.
    if (data.IsFirstTimeStart() != 0) {
        GetData();
        _canUseSaveData = false;
        // From here SaveData refuses to write until StartSequence has put the bricks back.
        _restorePending = true;
    } else {
        currentLevel = 0;
        CurrentWorkingIndex = 0;
        _canUseSaveData = true;
        _totalEmployeesUnlocked = 1;
        currentEarningUpgradePrice() = startingEarningUpgradePrice();
        currentSpeedUpgradePrice() = startingSpeedUpgradePrice();
        currentEmployeeCountPrice() = startingEmployeeCountUpgradePrice();
        totalMoney = Money();
        // Gems are read from the store even on a fresh start, unlike cash, which begins at the
        // default amount.
        totalDiamonds = data.TotalDiamonds();
    }
    // This flag is derived from the speed instead of being stored, so it has to follow GetData.
    IsSpeedMax() = employeeSpeed >= employeeMaxSpeed;
    // Comes last because the building is chosen by CurrentWorkingIndex, which both branches above
    // set.
    LoadCurrentBuilding();
}

// Fills the plain fields only. The brick positions are read later, in StartSequence, once the
// building has been loaded.
void GameManager::GetData() {
    const DataManager& data = *DataManager::Instance;
    totalMoney = data.TotalMoney();
    currentEarningAmount = data.EmployeeCurrentEarningAmount(currentEarningAmount);
    currentEarningUpgradePrice() = data.EmployeeEarningUpgradeAmount(startingEarningUpgradePrice());
    currentEmployeeCountPrice() = data.EmployeeCountUpgradeAmount(startingEmployeeCountUpgradePrice());
    currentSpeedUpgradePrice() = data.EmployeeSpeedUpgradeAmount(startingSpeedUpgradePrice());
    // The text given to Clamped serves the log line alone; the value itself comes from the data
    // call.
    _totalEmployeesUnlocked = Clamped("TotalEmployeesUnlocked", data.TotalEmployeesUnlocked(), 1, maxWorkers);
    // The lower bound stays above 0 so that the crew keeps moving whatever was stored.
    employeeSpeed = Clamped("EmployeeCurrentSpeed", data.EmployeeCurrentSpeed(), 0.1f, employeeMaxSpeed);
    const int buildings = BuildingOrderManager::EntryCount(Preferences::Instance().Building_order());
    // An order of 5 entries allows 0 to 4. The inner max keeps the upper bound at 0 for an empty
    // order, since std::clamp needs its bounds in order.
    CurrentWorkingIndex = Clamped("CurrentWorkingIndex", data.CurrentWorkingIndex(), 0, std::max(buildings - 1, 0));
    speedIndex() = Clamped("MultiplyFactorSpeedIndex", data.MultiplyFactor("SpeedIndex"), 0, maxUpgradeLevel);
    countIndex() = Clamped("MultiplyFactorCountIndex", data.MultiplyFactor("CountIndex"), 0, maxUpgradeLevel);
    earningIndex() =
        Clamped("MultiplyFactorEarningIndex", data.MultiplyFactor("EarningIndex"), 0, maxUpgradeLevel);
    timeToUpdateCountFactor() = Clamped("TimeToUpgradetimeToUpdateCountFactor",
                                        data.TimeToUpgrade("timeToUpdateCountFactor"), 0.0f, maxDivisor);
    timeToUpdateEarningFactor() = Clamped("TimeToUpgradetimeToUpdateEarningFactor",
                                          data.TimeToUpgrade("timeToUpdateEarningFactor"), 0.0f, maxDivisor);
    timeToUpdateSpeedFactor() = Clamped("TimeToUpgradetimeToUpdateSpeedFactor",
                                        data.TimeToUpgrade("timeToUpdateSpeedFactor"), 0.0f, maxDivisor);
    currentLevel = Clamped("CurrentLevel", data.CurrentLevel(), 0, maxLevel);
    // Half the int range leaves room to add gems without overflowing.
    totalDiamonds = Clamped("TotalDiamonds_", data.TotalDiamonds(), 0, std::numeric_limits<int>::max() / 2);
    IsEarningBoostEnable = data.IsEarningBoostEnable() == 1;
    // StartSequence reads this flag to decide whether saved boosters are started again.
    if (data.IsBoostEnable() == 1) {
        IsBoostEnable = true;
    }
}

void GameManager::LoadCurrentBuilding() {
    if (isTestMode) {
        StartCoroutine(TestBuildingSequence());
        return;
    }
    const BuildingOrderManager* order = BuildingOrderManager::Instance;
    if (order != nullptr) {
        // Logs the length of the order this scene builds from, once per scene load.
        order->getTotalBuildingsCount();
    }
    const int number = order != nullptr ? order->getMyBuildingNumber(CurrentWorkingIndex) : 0;
    engine::EngineLog().Info("My Building to build is " + std::to_string(number));
    // flagDownloaded stays false on this path, so StartSequence goes on waiting and LoadError
    // tells why.
    if (buildingLoader == nullptr) {
        _loadError = "no building loader in the scene";
        engine::CrashLog().Error("Exception occur at GameManager LoadBuilding " + _loadError);
        return;
    }
    // The rest of the setup hangs on this callback: success goes through OnLoadAssetDone, which
    // sets flagDownloaded and so lets StartSequence proceed.
    buildingLoader->Load(number, [this](const BuildingScripts::BuildingAssetLoader::Result& result) {
        if (!result.Ok()) {
            // The start sequence keeps waiting; the screen tells the player why.
            _loadError = result.error;
            engine::CrashLog().Error("Exception occur at GameManager OnLoadAssetDone " + result.error);
            if (screen != nullptr) {
                screen->ShowLoadError(result.error);
            }
            return;
        }
        OnLoadAssetDone(*result.building);
    });
}

void GameManager::OnLoadAssetDone(engine::GameObject& building) {
    _handle = buildingLoader->Handle();
    _building = &building;
    // Puts the building at the origin with no rotation; glm::quat takes w first, so 1, 0, 0, 0 is
    // the identity.
    _building->transform().SetPositionAndRotation(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    _building->SetActive(true);
    engine::EngineLog().Info("Building loaded: " + _building->Name());
    CurrentSpeed = employeeSpeed;
    if (screen != nullptr) {
        screen->FrameBuilding(*_building);
    }
    auto* order = BuildingOrderManager::Instance;
    // Hides the file's constant of the same name: this is the limit of the current building.
    // Without an order manager it is 0, and the worker upgrade then counts as maxed.
    const int maxWorkers = order != nullptr ? order->getMyMaxWorkerNumber(CurrentWorkingIndex) : 0;
    auto* spawner = EmployeeSpawner::Instance;
    if (spawner != nullptr) {
        // Set before SpawnEmployees below, so the spawner knows the limit when it creates the
        // crew.
        spawner->MaxEmployeesSpawn = maxWorkers;
    }
    IsEmployeeCountMax() = _totalEmployeesUnlocked >= maxWorkers;
    if (device != nullptr) {
        device->SetKeepScreenAwake(true);
    }
    // StartSequence polls this flag once a frame and moves on when it is set.
    flagDownloaded = true;
    if (spawner != nullptr) {
        spawner->SpawnEmployees();
    }
    if (screen != nullptr) {
        screen->SpawnCrewBrickParticles(maxWorkers);
    }
    // A missing screen, or one that cannot update its buttons, is logged; the building and crew
    // set up above stay in place.
    if (screen == nullptr || !screen->UpdateButtonsUi()) {
        engine::CrashLog().Error(
            "Exception occur at GameManager OnLoadAssetDone line 264 the gameplay screen is missing");
    }
}

// Stands in for the loader in test mode: it clones testBuilding with fixed crew numbers and sets
// the same flagDownloaded that StartSequence waits for.
engine::Routine GameManager::TestBuildingSequence() {
    co_await engine::WaitForSeconds{5.0f};
    if (testBuilding == nullptr) {
        // Without a test building the flag is not set, and StartSequence keeps waiting.
        co_return;
    }
    _building = &world().Instantiate(*testBuilding, testBuilding->transform().Position(),
                                     testBuilding->transform().Rotation());
    _building->SetActive(true);
    CurrentSpeed = 4.0f;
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
    // Both routines run side by side. An autosave that comes due while a saved game is still being
    // restored writes nothing, because SaveData returns false.
    StartCoroutine(StartSequence());
    if (autosaveSeconds > 0.0) {
        StartCoroutine(Autosave());
    }
}

// Besides the save points: a kill or a power cut during play loses at most this much.
engine::Routine GameManager::Autosave() {
    for (;;) {
        // Real time, so a changed game speed does not stretch the interval. When a save fails, the
        // loop tries again after the next wait.
        co_await engine::WaitForSecondsRealtime{autosaveSeconds};
        if (SaveData()) {
            engine::EngineLog().Info("Autosave");
            if (afterSave) {
                afterSave("autosave");
            }
        }
    }
}

engine::Routine GameManager::StartSequence() {
    while (!flagDownloaded) {
        co_await engine::NextFrame{};
    }
    if (screen != nullptr) {
        screen->HideLoading();
    }
    co_await engine::WaitForSeconds{0.25f};
    DataManager& data = *DataManager::Instance;
    if (data.IsFirstTimeStart() != 0) {
        for (std::size_t i = 0; i < bricks.size(); ++i) {
            // The position is held between 0 and the number of items in the group, so the replay
            // below does not ask for more items than exist.
            bricks[i].LastBrickIndex = Clamped("CurrentBrickIndex" + std::to_string(i),
                                               data.CurrentBrickIndex(static_cast<int>(i)), 0,
                                               bricks[i].ItemCount());
            // Done here for each group, before the replay hands out its first item.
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
        if (SaveData() && afterSave) {
            afterSave("start");
        }
    }
    // False means that a saved game was loaded and has to be replayed, the reverse of what the
    // name suggests.
    if (!_canUseSaveData) {
        for (std::size_t i = 0; i < bricks.size(); ++i) {
            // LastBrickIndex is the target read from the save. A stored 120 means 120 calls of
            // GetCurrentBrick, each showing the item it returns; a null is skipped. The count is
            // copied first so that the loop's end stays fixed during the calls.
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
    } else if (countIndex() > 24) {
        SetQueueWait(countIndex() > 34 ? 0.12f : 0.2f);
    }
    _startSequenceDone = true;
    // Saving opens up only now, after bricks and boosters are back. Cleared earlier, a save could
    // record a half-restored landmark.
    _restorePending = false;
}

void GameManager::SetQueueWait(float time) {
    if (auto* manager = BuildingScripts::BuildingManagerScript::Instance) {
        manager->UpdateWaitInQueueTime(time);
    }
}

// Hands each part of the play state to the DataManager, then the boosters, then the added writers,
// and ends with one Flush. A new field belongs before that Flush and needs its counterpart in
// GetData or StartSequence.
bool GameManager::SaveData() {
    if (DataManager::Instance == nullptr) {
        engine::CrashLog().Error("Exception occur at GameManager SaveData no saved state");
        return false;
    }
    // Until the start sequence has re-placed the saved bricks every group counts 0: saving
    // then would wipe the landmark's progress.
    if (_restorePending) {
        engine::EngineLog().Info("Save skipped: the saved game is not restored yet");
        return false;
    }
    DataManager& data = *DataManager::Instance;
    data.SetTotalMoney(totalMoney);
    data.SetTotalDiamonds(totalDiamonds);
    data.SetEmployeeCurrentEarningAmount(currentEarningAmount);
    data.SetEmployeeEarningUpgradeAmount(currentEarningUpgradePrice());
    data.SetEmployeeCountUpgradeAmount(currentEmployeeCountPrice());
    data.SetEmployeeSpeedUpgradeAmount(currentSpeedUpgradePrice());
    // Stores the position each group has reached; StartSequence reads it back into LastBrickIndex
    // as the replay's target.
    for (std::size_t i = 0; i < bricks.size(); ++i) {
        data.CurrentBrickIndex(static_cast<int>(i), bricks[i].currentBrickIndex);
    }
    data.SetTotalEmployeesUnlocked(_totalEmployeesUnlocked);
    data.SetEmployeeCurrentSpeed(employeeSpeed);
    data.SetCurrentWorkingIndex(CurrentWorkingIndex);
    data.MultiplyFactor("SpeedIndex", speedIndex());
    data.MultiplyFactor("CountIndex", countIndex());
    data.MultiplyFactor("EarningIndex", earningIndex());
    data.TimeToUpgrade("timeToUpdateCountFactor", timeToUpdateCountFactor());
    data.TimeToUpgrade("timeToUpdateEarningFactor", timeToUpdateEarningFactor());
    data.TimeToUpgrade("timeToUpdateSpeedFactor", timeToUpdateSpeedFactor());
    data.SetCurrentLevel(currentLevel);
    data.SetIsEarningBoostEnable(IsEarningBoostEnable ? 1 : 0);
    data.SetIsBoostEnable(IsBoostEnable ? 1 : 0);
    // When there is no screen, or it has no fill to report, the stored bar value stays as it was.
    if (const std::optional<float> fill = screen != nullptr ? screen->LevelBarFill() : std::nullopt) {
        data.SetCurrentLevelFillBarValue(*fill);
    }
    SaveBoosterData();
    // Writers run before the Flush so that their keys land in the same transaction as the rest.
    for (PlayStateWriter* writer : _playStateWriters) {
        writer->WriteWithPlayState();
    }
    if (!DataManager::Store().Flush()) {
        return false; // the store logged why; the screen shows it until a save lands
    }
    // Summed over the groups for the log line, in a wider type than the int that holds one
    // position.
    long long placed = 0;
    for (const Bricks& b : bricks) {
        placed += b.currentBrickIndex;
    }
    // Assigning to the member keeps the buffer it already has, and AppendNumber adds the digits
    // without a temporary string.
    _savedLine = "Saved the game: landmark ";
    AppendNumber(_savedLine, CurrentWorkingIndex);
    _savedLine += ", ";
    AppendNumber(_savedLine, placed);
    _savedLine += " items placed";
    engine::EngineLog().Info(_savedLine);
    return true;
}

void GameManager::AddPlayStateWriter(PlayStateWriter& writer) {
    // Adding a writer twice has no effect, so its keys are written once per save. The list holds
    // plain pointers and owns nothing: a writer has to be removed before it is destroyed.
    if (std::find(_playStateWriters.begin(), _playStateWriters.end(), &writer) == _playStateWriters.end()) {
        _playStateWriters.push_back(&writer);
    }
}

void GameManager::RemovePlayStateWriter(PlayStateWriter& writer) {
    // Keeps the order of the remaining writers; one that was not added is ignored.
    std::erase(_playStateWriters, &writer);
}

void GameManager::OnApplicationPause(bool paused) {
    // Coming back from a pause needs no save. The Instance test keeps a duplicate manager, whose
    // own state was not loaded, from overwriting the player's save.
    if (!paused || Instance != this) {
        return;
    }
    if (SaveData()) {
        engine::EngineLog().Info("Save Data On Pause");
        if (afterSave) {
            afterSave("pause");
        }
    }
}

void GameManager::OnApplicationFocus(bool focused) {
    // Saves on losing focus, not on gaining it, with the same guard against a duplicate as the
    // pause.
    if (focused || Instance != this) {
        return;
    }
    if (SaveData()) {
        engine::EngineLog().Info("Save Data On Focus Lost");
    }
}

void GameManager::OnDisable() {
    // A duplicate destroyed in Awake can also be disabled, and must not save its default values.
    if (Instance != this) {
        return;
    }
    if (SaveData()) {
        engine::EngineLog().Info("Save Data On Disable");
    }
}

void GameManager::OnApplicationQuit() {
    if (Instance == this) {
        // The result is not used, since nothing further depends on it here; SaveData logs its own
        // success.
        SaveData();
    }
}

} // namespace Managers
