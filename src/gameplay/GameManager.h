#pragma once

#include "buildings/WorkSite.h"
#include "economy/BoosterOwner.h"
#include "economy/Money.h"
#include "economy/Timer.h"
#include "engine/Asset.h"
#include "engine/Behaviour.h"
#include "engine/WeakRef.h"
#include "gameplay/PlayStateWriter.h"
#include "gameplay/Upgrade.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Device;
class GameObject;
class Routine;
}

namespace BuildingScripts {
class BuildingAssetLoader;
}

namespace Managers {

class GameScreen;

// The one central behaviour of the gameplay scene: it owns the play state in memory
// and walks the current building item by item.
class GameManager : public engine::Behaviour, public Helpers::BoosterOwner, public WorkSite {
public:
    static GameManager* Instance;

    GameManager();
    ~GameManager() override;

    bool isTestMode = false;
    engine::GameObject* testBuilding = nullptr;
    Money totalMoney{0.0, MoneyPrefix::EMPTY};
    int totalDiamonds = 0;
    int currentLevel = 0;
    Helpers::Timer* boostTimer = nullptr;
    int _totalEmployeesUnlocked = 1;
    float permanentEarningFactor = 1.0f;
    bool IsEarningBoostEnable = false;
    // What one placed item pays, and what each earning upgrade adds to it.
    Money currentEarningAmount{500.0};
    Money additionAmountOnUpgrade{20.0};
    // The crew's walking speed, what each speed upgrade adds, and its top.
    float employeeSpeed = 2.0f;
    float employeeSpeedUpgradeValue = 0.1f;
    float employeeMaxSpeed = 6.0f;

    // The three upgrades, one record each, bought through BuyUpgrade.
    std::array<Upgrade, upgradeKinds> upgrades{};
    Upgrade& upgrade(UpgradeKind kind) { return upgrades[static_cast<std::size_t>(kind)]; }
    const Upgrade& upgrade(UpgradeKind kind) const { return upgrades[static_cast<std::size_t>(kind)]; }
    // The records' fields by the names the design, the HUD and the save use.
    int& earningIndex() { return upgrade(UpgradeKind::Earning).index; }
    int earningIndex() const { return upgrade(UpgradeKind::Earning).index; }
    float& timeToUpdateEarningFactor() { return upgrade(UpgradeKind::Earning).timeToUpdateFactor; }
    float timeToUpdateEarningFactor() const { return upgrade(UpgradeKind::Earning).timeToUpdateFactor; }
    Money& startingEarningUpgradePrice() { return upgrade(UpgradeKind::Earning).startingPrice; }
    Money& currentEarningUpgradePrice() { return upgrade(UpgradeKind::Earning).currentPrice; }
    const Money& currentEarningUpgradePrice() const { return upgrade(UpgradeKind::Earning).currentPrice; }
    int& speedIndex() { return upgrade(UpgradeKind::Speed).index; }
    int speedIndex() const { return upgrade(UpgradeKind::Speed).index; }
    float& timeToUpdateSpeedFactor() { return upgrade(UpgradeKind::Speed).timeToUpdateFactor; }
    float timeToUpdateSpeedFactor() const { return upgrade(UpgradeKind::Speed).timeToUpdateFactor; }
    Money& startingSpeedUpgradePrice() { return upgrade(UpgradeKind::Speed).startingPrice; }
    Money& currentSpeedUpgradePrice() { return upgrade(UpgradeKind::Speed).currentPrice; }
    const Money& currentSpeedUpgradePrice() const { return upgrade(UpgradeKind::Speed).currentPrice; }
    bool& IsSpeedMax() { return upgrade(UpgradeKind::Speed).isMax; }
    bool IsSpeedMax() const { return upgrade(UpgradeKind::Speed).isMax; }
    int& countIndex() { return upgrade(UpgradeKind::Count).index; }
    int countIndex() const { return upgrade(UpgradeKind::Count).index; }
    float& timeToUpdateCountFactor() { return upgrade(UpgradeKind::Count).timeToUpdateFactor; }
    float timeToUpdateCountFactor() const { return upgrade(UpgradeKind::Count).timeToUpdateFactor; }
    Money& startingEmployeeCountUpgradePrice() { return upgrade(UpgradeKind::Count).startingPrice; }
    Money& currentEmployeeCountPrice() { return upgrade(UpgradeKind::Count).currentPrice; }
    const Money& currentEmployeeCountPrice() const { return upgrade(UpgradeKind::Count).currentPrice; }
    bool& IsEmployeeCountMax() { return upgrade(UpgradeKind::Count).isMax; }
    bool IsEmployeeCountMax() const { return upgrade(UpgradeKind::Count).isMax; }

    engine::GameObject* confettiParticles = nullptr;
    // A worker's wait at the head of its queue while boosted.
    float waitTimeInQueue = 0.3f;
    bool CanResetData = false;
    engine::GameObject* _building = nullptr;
    bool flagDownloaded = false;
    float _multiplyFactor = 0.0f;
    std::vector<engine::WeakRef<Helpers::Timer>> _boostTimers;

    // Analytics reports of the building order (building completed, building unlocked,
    // each with a working index and the level); wired by the analytics reporter.
    std::function<void(int workingIndex, int level)> reportBuildingCompleted;
    std::function<void(int workingIndex, int level)> reportBuildingUnlocked;

    // Called right after the save of a fresh start ("start"), of a pause ("pause"), of a
    // completion ("completion"), of an autosave ("autosave") and of a collected offline
    // payout ("offline") has reached the disk; the crash tests stop the game there (the
    // app sets it from PLINTHOR_KILL_AFTER_SAVE).
    static inline std::function<void(std::string_view moment)> afterSave;

    // Loads and releases the building asset; given by the scene.
    BuildingScripts::BuildingAssetLoader* buildingLoader = nullptr;
    // The HUD, effects and stage the manager drives; given by the scene (none: skipped).
    GameScreen* screen = nullptr;

    // The work site (buildings/WorkSite.h).
    engine::GameObject* GetCurrentBrick(int workingGroupIndex) override;
    void StartWorking(int unit) override;
    void UnloadResourceBuilding() override;
    void ShowOrnamentPanelOnBuildingComplete() override;
    int UnlockedWorkers() const override { return countIndex(); }
    int MaxWorkers() const override;
    void ShowCompleteEffect();
    // The one save of the play state, in one transaction: every save point and the autosave
    // go through it. True only when the save reached the disk. Before the start sequence has
    // put the saved bricks back it writes nothing (the state in memory is not the player's
    // yet) and returns false.
    bool SaveData();
    // Writers whose keys go into every save of the play state, in the order added.
    void AddPlayStateWriter(PlayStateWriter& writer);
    void RemovePlayStateWriter(PlayStateWriter& writer);
    // Reads the look of the batch beginning at the group's current brick (public for
    // the start sequence, which refreshes the look of each group before the replay).
    void ChangeBrickMesh(int workerGroupIndex);

    // A brick this close to half width on x counts as a half brick.
    static constexpr float halfBrickTolerance = 0.05f;

    // Cash and gems.
    void UpdateMoney() override;
    void UpdateMoney(const Money& money);
    void DetectMoney(const Money& money);
    bool CanMinusMoney(const Money& money) const;
    void UpdateDiamonds(int diamonds);
    void DetectDiamonds(int diamonds);
    // Buys one level of an upgrade; the caller has checked that the player can pay.
    // Nothing on a finished landmark; an upgrade at its top only learns that it is.
    void BuyUpgrade(UpgradeKind kind);
    void UpdateEmployeeEarning() { BuyUpgrade(UpgradeKind::Earning); }
    void UpdateEmployeeSpeed() { BuyUpgrade(UpgradeKind::Speed); }
    void UpdateEmployeeCount() { BuyUpgrade(UpgradeKind::Count); }
    void GetEmployee();

    // Timed boosters, the tap speed-up and the three rewards.
    void SetBoostFactors(float booster, float time);
    void UpdateSameBooster(float booster, float time);
    void UpdateDifferentBoosters(float booster, float time);
    void RemoveBooster(float boosterToAdd) override;
    void SetIsBoostEnable(bool enable) override { IsBoostEnable = enable; }
    void UpdateBoosterData();
    void SetBooster(float bf);
    // The time left of the longest running booster, or "" when none runs.
    std::string GetBoosterTimer() const;
    void GiveSpeedBoosterReward();
    void GiveGoldenBrickReward();
    void GiveSuperWorkerBoosterReward();

    // Kept awake while the game runs; the app hands in its device.
    static inline engine::Device* device = nullptr;
    // Real (unscaled) seconds between autosaves during play; 0 or less: no autosave. A
    // setting of the app (--autosave), read when the manager starts.
    static inline double autosaveSeconds = 30.0;
    // Why the building could not be loaded; empty while loading and once loaded.
    const std::string& LoadError() const { return _loadError; }
    // The saved bricks are back in place and saved boosters run again.
    bool StartSequenceDone() const { return _startSequenceDone; }

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    // Price growth: each purchase lowers an upgrade's divisor by decreaseFactor, down
    // to minimumFactor.
    float decreaseFactor = 0.1f;
    float minimumFactor = 2.0f;
    engine::GameObject* _go = nullptr; // the item handed out last
    bool _canUseSaveData = true;
    bool _isEmployeeSpawned = false;
    engine::AssetHandle _handle;
    int _otherIndex = 0;
    int _boosterNumber = 0;
    float _tempBoosterFactor = 1.0f;
    void GetData();
    void LoadCurrentBuilding();
    void OnLoadAssetDone(engine::GameObject& building);
    engine::Routine TestBuildingSequence();
    engine::Routine StartSequence();
    engine::Routine Autosave();
    void SetQueueWait(float time);
    Helpers::Timer* NewBoosterTimer(const std::string& name);
    void SortBoostTimers();
    void HideBooster();
    void ActiveSavedBoostersOnStart();
    void SaveBoosterData();
    engine::Routine SpeedRewardRoutine();
    engine::Routine GoldenBrickRoutine();
    engine::Routine SuperWorkerRoutine();
    // Lowers a price-growth divisor by one step unless it is at its floor.
    void ShrinkDivisor(float& divisor) const;
    // What a purchase of `kind` gives, once paid for.
    void ApplyUpgrade(UpgradeKind kind);
    // The price that follows a purchase at `level` with `divisor`.
    Money NextPrice(int level, float divisor);
    void ChangeBuildingPath(int workerGroupIndex);
    void IsBuildingComplete();
    void IncreaseBuildingIndex();

    bool _startSequenceDone = false;
    // The play state came from the store and the start sequence has not put it all back.
    bool _restorePending = false;
    std::string _loadError;
    std::string _savedLine; // "Saved the game: ..." is built here, reused from save to save
    std::vector<PlayStateWriter*> _playStateWriters;
};

} // namespace Managers
