/*
 * Follows a run frame by frame and condenses it into a RunReport. Launching sets the starting
 * points of a launch and Launched counts it; FrameDone then adds up time, notes the arrival in the
 * game scene, follows the current building from its first frame to its completion and takes the
 * periodic samples. Report joins these running figures with what the manager singletons hold at
 * that moment. Game time, frames and completed buildings carry on across launches, while the time
 * to the game scene starts afresh.
 */
#include "app/RunTracker.h"

#include "ads/AdsIntegration.h"
#include "ads/GDPRIntegration.h"
#include "buildings/BuildingOrderManager.h"
#include "economy/Preferences.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "rewards/BonusSession.h"
#include "remoteconfig/ABTesting.h"
#include "rewards/OfflineBonusManager.h"
#include "scenes/MainScene.h"
#include "ui/AdScreen.h"
#include "ui/ClosablePanel.h"
#include "workers/EmployeeSpawner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace app {

namespace {
// Includes items a save put back, so callers that want this run's work subtract a baseline. The
// 0LL makes the sum a long long; a plain 0 would add up in int.
long long PlacedIn(const Managers::GameManager& gm) {
    return std::accumulate(
        gm.bricks.begin(), gm.bricks.end(), 0LL,
        [](long long sum, const Managers::Bricks& b) { return sum + b.currentBrickIndex; });
}

// The working index is a place in the building order, not the number of the asset. Without an
// order manager the result is 0.
int BuildingNumber(int workingIndex) {
    auto* order = Managers::BuildingOrderManager::Instance;
    return order != nullptr ? order->getMyBuildingNumber(workingIndex) : 0;
}

// %g drops trailing zeros, so a factor of 2.0 reads "2" and matches the style of the report's
// default "1".
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}
} // namespace

RunTracker::RunTracker() = default;

void RunTracker::Launching() {
    _launchWallStart = std::chrono::steady_clock::now();
    _launchGameStart = _gameSeconds;
    // Below zero means not reached yet, which makes FrameDone measure again for this launch.
    _toGameScene = _toGameSceneWall = -1.0;
}

void RunTracker::Launched() {
    ++_launches;
    // Forgetting the manager makes the next frame start a new building even if the new manager
    // sits at the old address.
    _trackedManager = nullptr;
}

// A consent gate that is waiting also ends the startup, although the game scene has not been
// reached and its time is still -1.
bool RunTracker::StartupOver() const {
    const auto* gate = SDKBundle::GDPRIntegration::Instance;
    return _toGameScene >= 0.0 || (gate != nullptr && gate->Waiting());
}

// Expects one call for each frame, with the game seconds of that frame. True means that tracking
// of a building began in this frame.
bool RunTracker::FrameDone(double seconds, const engine::World& world) {
    _gameSeconds += seconds;
    ++_frames;
    // Measured once in a launch, with the current frame included: a launch begun at 100 game
    // seconds that shows the scene after the frame ending at 102.5 gives 2.5.
    if (_toGameScene < 0.0) {
        const engine::Scene* scene = world.scenes().ActiveScene();
        if (scene != nullptr && scene->Name() == scenes::MainScene::name) {
            _toGameScene = _gameSeconds - _launchGameStart;
            _toGameSceneWall =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - _launchWallStart).count();
        }
    }
    auto* gm = Managers::GameManager::Instance;
    if (gm == nullptr) {
        return false;
    }
    bool started = false;
    // A new scene may reuse the old manager's memory: a finished building followed by
    // one that is not tells as well.
    if (gm != _trackedManager || (_buildingDone && !gm->IsBuildingCompleted())) {
        _trackedManager = gm;
        _buildingStart = _gameSeconds;
        _buildingDone = false;
        // -1 marks that the baseline is not known yet. Until the start sequence is over, the count
        // may still change as a save is restored, so no completion is recorded before then.
        _placedAtStart = -1;
        started = true;
    }
    if (!gm->LoadError().empty() && _loadError.empty()) {
        // The first load error is kept; later ones do not replace it.
        _loadError = gm->LoadError();
    }
    // What a save put back is not this run's work.
    if (_placedAtStart < 0 && gm->StartSequenceDone()) {
        _placedAtStart = PlacedIn(*gm);
    }
    // Comes after the baseline step, so a building restored as finished is compared with its own
    // full count and yields 0. One restored with 40 items and finished at 100 yields 60 and is
    // recorded.
    if (_placedAtStart >= 0 && !_buildingDone && gm->IsBuildingCompleted()) {
        _buildingDone = true;
        const long long placed = PlacedIn(*gm) - _placedAtStart;
        _itemsOfFinishedBuildings += placed;
        // A landmark restored already finished was completed in an earlier run.
        if (placed > 0) {
            _completed.push_back({BuildingNumber(gm->CurrentWorkingIndex), _gameSeconds - _buildingStart});
        }
    }
    Sample();
    return started;
}

namespace {
double Amount(const Money& m) {
    // The prefix serves as a power of 1000: a value of 2.5 with prefix 2 is 2500000.
    return m.value * std::pow(1000.0, static_cast<int>(m.moneyPrefix));
}
} // namespace

void RunTracker::Sample() {
    const auto* gm = Managers::GameManager::Instance;
    if (_gameSeconds < _nextSample || gm == nullptr) {
        return;
    }
    // Moves on by one step rather than to the current time, so the overshoot of a frame does not
    // add up and later samples keep their spacing.
    _nextSample += sampleEverySeconds;
    const long long items = _itemsOfFinishedBuildings + (_buildingDone ? 0 : PlacedIn(*gm));
    RunReport::Sample x;
    x.gameSeconds = _gameSeconds;
    x.currentWorkingIndex = gm->CurrentWorkingIndex;
    x.level = gm->currentLevel;
    x.workers = gm->_totalEmployeesUnlocked;
    x.itemsPlaced = items;
    x.cash = Amount(gm->totalMoney);
    // An estimate that prices the items since the last sample at the current earning: with a step
    // of 60 seconds, 120 items at 5 each and a factor of 2 give 20 per second. The count can be
    // lower than at the last sample, and max keeps the rate from turning negative.
    x.earningPerSecond = static_cast<double>(std::max(0LL, items - _itemsAtLastSample)) *
                         Amount(gm->currentEarningAmount) * gm->permanentEarningFactor / sampleEverySeconds;
    x.earningPrice = Amount(gm->currentEarningUpgradePrice());
    x.speedPrice = Amount(gm->currentSpeedUpgradePrice());
    x.workerPrice = Amount(gm->currentEmployeeCountPrice());
    _itemsAtLastSample = items;
    _samples.push_back(x);
}

// Changes nothing in the tracker, so it can be called in the middle of a run. A manager that does
// not exist leaves its fields at their defaults.
RunReport RunTracker::Report(const engine::World* world) const {
    RunReport r;
    r.gameSeconds = _gameSeconds;
    r.frames = _frames;
    r.launches = _launches;
    r.buildingsCompleted = static_cast<int>(_completed.size());
    r.completed = _completed;
    r.itemsPlaced = _itemsOfFinishedBuildings;
    r.samples = _samples;
    r.launchToGameScene = _toGameScene;
    r.launchToGameSceneWall = _toGameSceneWall;
    if (const auto* gm = Managers::GameManager::Instance) {
        r.currentWorkingIndex = gm->CurrentWorkingIndex;
        r.building = BuildingNumber(gm->CurrentWorkingIndex);
        r.level = gm->currentLevel;
        r.totalMoney = gm->totalMoney.ToString();
        r.totalDiamonds = gm->totalDiamonds;
        r.workers = gm->_totalEmployeesUnlocked;
        r.itemsPlacedInBuilding = static_cast<int>(PlacedIn(*gm));
        r.itemsInBuilding = gm->GetTotalBricksCount();
        r.buildingComplete = gm->IsBuildingCompleted();
        // A finished building is already in the sum from FrameDone and must not be added twice.
        // With 500 items from finished buildings, a baseline of 40 and 100 now in place,
        // itemsPlaced is 560, while itemsPlacedInBuilding shows the full 100.
        if (!_buildingDone && _placedAtStart >= 0) {
            r.itemsPlaced += PlacedIn(*gm) - _placedAtStart;
        }
        r.boostFactor = Number(gm->boostFactor);
        r.booster = gm->GetBoosterTimer();
        r.earningFactor = Number(gm->permanentEarningFactor);
    }
    if (const auto* offline = Managers::OfflineBonusManager::Instance) {
        r.offlinePaid = offline->PaidThisLaunch().ToString();
        r.offlineSeconds = offline->OfflineTime;
    }
    if (const auto* spawner = Managers::EmployeeSpawner::Instance) {
        r.workersOnSite = spawner->employeeCount;
    }
    // Without a world the screen, ad, bonus and A/B fields keep their defaults, even where the
    // singleton behind them exists.
    if (world != nullptr) {
        r.abTestState = ABTesting::StateText();
        const auto* top = UiScripts::ClosablePanel::Top(*world);
        r.openPanel = top != nullptr ? top->gameObject().Name() : "none";
        r.ui = UiSnapshot::Of(*world);
        if (const auto* ads = AdsIntegration::Instance) {
            r.rewardedVideoReady = ads->rvLoaded;
            r.interstitials = ads->InterstitialShows();
        }
        if (const auto* screen = world->FindObjectOfType<UiScripts::AdScreen>(); screen && screen->Showing()) {
            // Whatever is showing and is not a rewarded video is reported as an interstitial.
            r.adOnScreen = screen->Format() == SDKBundle::AdType::REWARDEDVIDEO ? "rewarded" : "interstitial";
        }
        // Read from the saved preferences and not counted by the tracker.
        r.rewardedVideos = Preferences::Instance().Rewarded_count();
        if (const auto* bonuses = world->GetSystem<Other::BonusSession>()) {
            r.bonusesShown = bonuses->shown;
            r.bonusesTapped = bonuses->tapped;
            r.bonusesLost = bonuses->lost;
        }
    }
    return r;
}

} // namespace app
