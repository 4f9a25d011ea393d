#include "app/HeadlessRunner.h"

#include "ads/AdsIntegration.h"

#include "ads/GDPRIntegration.h"
#include "buildings/BuildingOrderManager.h"
#include "economy/Preferences.h"
#include "economy/RoundTripTime.h"
#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/DataDirectory.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Key.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "remoteconfig/ABTesting.h"
#include "scenes/MainScene.h"
#include "ui/AdScreen.h"
#include "ui/ClosablePanel.h"
#include "workers/EmployeeScript.h"
#include "workers/EmployeeSpawner.h"

#include "economy/KeyRegistry.h"
#include "engine/AtomicFile.h"
#include "engine/JsonParser.h"
#include "engine/PreferenceStore.h"

#include <cmath>
#include <numeric>
#include <ostream>
#include <thread>

namespace app {

namespace {
long long PlacedIn(const Managers::GameManager& gm) {
    return std::accumulate(
        gm.bricks.begin(), gm.bricks.end(), 0LL,
        [](long long sum, const Managers::Bricks& b) { return sum + b.currentBrickIndex; });
}

int BuildingNumber(int workingIndex) {
    auto* order = Managers::BuildingOrderManager::Instance;
    return order != nullptr ? order->getMyBuildingNumber(workingIndex) : 0;
}
} // namespace

HeadlessRunner::HeadlessRunner(Settings settings) : _settings(std::move(settings)) {
    // The wall clock of the game runs on, plus the time a relaunch spent away.
    RoundTripTime::SetClock([this] {
        return std::chrono::time_point_cast<RoundTripTime::Ticks>(std::chrono::system_clock::now()) +
               std::chrono::duration_cast<RoundTripTime::Ticks>(std::chrono::duration<double>(_awaySeconds));
    });
    // A relaunch's time away passes on the boot clock too, as it would on a device.
    RoundTripTime::SetBootClock([this] {
        RoundTripTime::BootReading boot = RoundTripTime::SystemBootNow();
        boot.sinceBoot +=
            std::chrono::duration_cast<RoundTripTime::Ticks>(std::chrono::duration<double>(_awaySeconds));
        return boot;
    });
}

HeadlessRunner::~HeadlessRunner() {
    _session.Close();
    RoundTripTime::SetClock({});
    RoundTripTime::SetBootClock({});
}

bool HeadlessRunner::ApplySettings(std::string& error) {
    const auto text = engine::AtomicFile::Read(_settings.settingsFile);
    auto parsed = text ? engine::JsonParser::Parse(*text) : engine::JsonParseResult{};
    if (!text || !parsed || !parsed.value->is_object()) {
        error = "settings " + _settings.settingsFile.string() + ": not a readable JSON object";
        return false;
    }
    std::filesystem::create_directories(_settings.dataDir);
    auto store = engine::PreferenceStore::Open(_settings.dataDir / "preferences.db");
    for (const auto& [key, value] : parsed.value->items()) {
        const StoredKey* entry = KeyRegistry::Find(key);
        const std::string where = "settings " + _settings.settingsFile.string() + ": " + key;
        if (entry == nullptr) {
            error = where + ": the game keeps no such key";
            return false;
        }
        if (entry->Kind() == engine::PrefKind::Int && value.is_number_integer()) {
            store->SetInt(key, value.get<int32_t>());
        } else if (entry->Kind() == engine::PrefKind::Float && value.is_number()) {
            store->SetFloat(key, value.get<float>());
        } else if (entry->Kind() == engine::PrefKind::String && value.is_string()) {
            store->SetString(key, value.get<std::string>());
        } else {
            error = where + ": expected " + engine::PrefKindName(entry->Kind());
            return false;
        }
    }
    if (!store->Flush()) {
        error = "settings: the store cannot be written";
        return false;
    }
    return true;
}

engine::DataDirectory HeadlessRunner::Folder() const {
    return {_settings.dataDir, _settings.stateDir.empty() ? _settings.dataDir : _settings.stateDir};
}

bool HeadlessRunner::Start(std::string& error) {
    _wallStart = std::chrono::steady_clock::now();
    _autoplay.SetStrategy(_settings.strategy);
    if (!_settings.settingsFile.empty() && !ApplySettings(error)) {
        return false;
    }
    _launchWallStart = _wallStart;
    _launchGameStart = _gameSeconds;
    _toGameScene = _toGameSceneWall = -1.0;
    if (!_session.Open(Folder(), error, _settings.assets, _settings.region, _settings.startup)) {
        return false;
    }
    ++_launches;
    ThroughStartup();
    return true;
}

bool HeadlessRunner::Relaunch(double awaySeconds, std::string& error) {
    _session.Close();
    _trackedManager = nullptr;
    _awaySeconds += awaySeconds;
    _launchWallStart = std::chrono::steady_clock::now();
    _launchGameStart = _gameSeconds;
    _toGameScene = _toGameSceneWall = -1.0;
    if (!_session.Open(Folder(), error, _settings.assets, _settings.region, _settings.startup)) {
        return false;
    }
    ++_launches;
    ThroughStartup();
    return true;
}

// Steps the launch through the first scene, consent, remote settings and the loader, as
// a player waits through them, so that scripts start where the player starts playing. A
// consent popup waiting for its answer stops here: the script answers it.
void HeadlessRunner::ThroughStartup() {
    RunUntil(
        [this] {
            const auto* gate = SDKBundle::GDPRIntegration::Instance;
            return _toGameScene >= 0.0 || (gate != nullptr && gate->Waiting());
        },
        kStartupLimit);
}

void HeadlessRunner::Pause() {
    if (_session.IsOpen()) {
        _session.World().SendApplicationPause(true);
    }
}

void HeadlessRunner::Resume() {
    if (_session.IsOpen()) {
        _session.World().SendApplicationPause(false);
    }
}

// The A/B download runs in wall time: hold the game clock until its answer is in, so a
// run sees the same settings however fast it steps. The download's deadline bounds this.
void HeadlessRunner::WaitForDownload() {
    const ABTesting* ab = ABTesting::Instance;
    engine::World& world = _session.World();
    while (ab != nullptr && ab->Downloading() && world.mainThread().Pending() == 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

void HeadlessRunner::Frame() {
    engine::World& world = _session.World();
    WaitForDownload();
    world.Step(static_cast<float>(_settings.frameSeconds));
    _gameSeconds += _settings.frameSeconds;
    ++_frames;
    _quit = _quit || world.QuitRequested(); // the game's own quit button
    PlayAd();
    Track();
    Sample();
    if (_settings.autoplay) {
        _autoplay.Step(world, _gameSeconds);
    }
    // Assets are read on another thread in wall-clock time; stepping on meanwhile
    // would spend game seconds on a loading screen only because we step so fast.
    const auto* gm = Managers::GameManager::Instance;
    if (gm != nullptr && !gm->flagDownloaded && gm->LoadError().empty()) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

void HeadlessRunner::Track() {
    if (_toGameScene < 0.0) {
        const engine::Scene* scene = _session.World().scenes().ActiveScene();
        if (scene != nullptr && scene->Name() == scenes::MainScene::name) {
            _toGameScene = _gameSeconds - _launchGameStart;
            _toGameSceneWall =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - _launchWallStart).count();
        }
    }
    auto* gm = Managers::GameManager::Instance;
    if (gm == nullptr) {
        return;
    }
    // A new scene may reuse the old manager's memory: a finished building followed by
    // one that is not tells as well.
    if (gm != _trackedManager || (_buildingDone && !gm->IsBuildingCompleted())) {
        _trackedManager = gm;
        _buildingStart = _gameSeconds;
        _buildingDone = false;
        _autoplay.Reset();
    }
    if (!gm->LoadError().empty() && _failure.empty()) {
        _failure = "load error: " + gm->LoadError();
    }
    if (!_buildingDone && gm->IsBuildingCompleted()) {
        _buildingDone = true;
        _itemsOfFinishedBuildings += PlacedIn(*gm);
        _completed.push_back({BuildingNumber(gm->CurrentWorkingIndex), _gameSeconds - _buildingStart});
    }
}

void HeadlessRunner::RunFor(double gameSeconds) {
    const double end = _gameSeconds + gameSeconds;
    while (_gameSeconds + _settings.frameSeconds * 0.5 < end && _failure.empty() && _session.IsOpen() &&
           !_quit) {
        Frame();
    }
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& condition, double maxGameSeconds) {
    const double end = _gameSeconds + maxGameSeconds;
    while (!condition()) {
        if (_gameSeconds >= end || !_failure.empty() || !_session.IsOpen() || _quit) {
            return false;
        }
        Frame();
    }
    return true;
}

namespace {
double Amount(const Money& m) {
    return m.value * std::pow(1000.0, static_cast<int>(m.moneyPrefix));
}
} // namespace

void HeadlessRunner::Sample() {
    const auto* gm = Managers::GameManager::Instance;
    if (_gameSeconds < _nextSample || gm == nullptr) {
        return;
    }
    _nextSample += sampleEverySeconds;
    const long long items = _itemsOfFinishedBuildings + (_buildingDone ? 0 : PlacedIn(*gm));
    RunReport::Sample x;
    x.gameSeconds = _gameSeconds;
    x.currentWorkingIndex = gm->CurrentWorkingIndex;
    x.level = gm->currentLevel;
    x.workers = gm->_totalEmployeesUnlocked;
    x.itemsPlaced = items;
    x.cash = Amount(gm->totalMoney);
    x.earningPerSecond = static_cast<double>(std::max(0LL, items - _itemsAtLastSample)) *
                         Amount(gm->currentEarningAmount) * gm->permanentEarningFactor / sampleEverySeconds;
    x.earningPrice = Amount(gm->currentEarningUpgradePrice);
    x.speedPrice = Amount(gm->currentSpeedUpgradePrice);
    x.workerPrice = Amount(gm->currentEmployeeCountPrice);
    _itemsAtLastSample = items;
    _samples.push_back(x);
}

RunReport HeadlessRunner::Report() const {
    RunReport r;
    r.gameSeconds = _gameSeconds;
    r.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - _wallStart).count();
    r.frames = _frames;
    r.launches = _launches;
    r.buildingsCompleted = static_cast<int>(_completed.size());
    r.completed = _completed;
    r.loadError = _failure;
    r.itemsPlaced = _itemsOfFinishedBuildings;
    r.samples = _samples;
    r.launchToGameScene = _toGameScene;
    r.launchToGameSceneWall = _toGameSceneWall;
    if (_session.IsOpen()) {
        r.abTestState = ABTesting::StateText();
    }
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
        if (!_buildingDone) {
            r.itemsPlaced += PlacedIn(*gm);
        }
        char factor[32];
        std::snprintf(factor, sizeof factor, "%g", gm->boostFactor);
        r.boostFactor = factor;
        r.booster = gm->GetBoosterTimer();
        std::snprintf(factor, sizeof factor, "%g", gm->permanentEarningFactor);
        r.earningFactor = factor;
    }
    if (const auto* spawner = Managers::EmployeeSpawner::Instance) {
        r.workersOnSite = spawner->employeeCount;
    }
    if (_session.IsOpen()) {
        const auto* top = UiScripts::ClosablePanel::Top(_session.World());
        r.openPanel = top != nullptr ? top->gameObject().Name() : "none";
        if (const auto* ads = AdsIntegration::Instance) {
            r.rewardedVideoReady = ads->rvLoaded;
            r.interstitials = ads->InterstitialShows();
        }
        if (const auto* screen = _session.World().FindObjectOfType<UiScripts::AdScreen>(); screen && screen->Showing()) {
            r.adOnScreen = screen->Format() == SDKBundle::AdType::REWARDEDVIDEO ? "rewarded" : "interstitial";
        }
        r.rewardedVideos = Preferences::Instance().Rewarded_count();
    }
    return r;
}

bool HeadlessRunner::Click(const std::string& path, std::string& error) {
    engine::GameObject* target = _session.World().Find(path);
    if (target == nullptr) {
        error = "no active object " + path;
        return false;
    }
    if (auto* button = target->GetComponent<engine::Button>()) {
        if (!button->Click()) {
            error = path + " cannot be clicked now";
            return false;
        }
        return true;
    }
    for (engine::Behaviour* b : target->GetComponents<engine::Behaviour>()) {
        if (b->IsActiveAndEnabled()) {
            b->OnMouseDown();
        }
    }
    return true;
}

void HeadlessRunner::PlayAd() {
    const AdsIntegration* ads = AdsIntegration::Instance;
    if (ads == nullptr || !ads->AdOnScreen() || _adOutcome == "hold") {
        return;
    }
    auto* screen = _session.World().FindObjectOfType<UiScripts::AdScreen>();
    if (screen == nullptr || !screen->Showing()) {
        return;
    }
    const bool rewarded = screen->Format() == SDKBundle::AdType::REWARDEDVIDEO;
    auto press = [](engine::Button* button) {
        return button != nullptr && button->Click();
    };
    if (_adOutcome == "fail") {
        screen->FailPlayback();
    } else if (_adOutcome == "close" && rewarded) {
        // The player's way: the close control, then the confirmation.
        if (!press(screen->closeButton) || !press(screen->confirmCloseButton)) {
            return;
        }
    } else {
        // To the end of the countdown; its closing control comes up a frame later.
        screen->SkipToEnd();
        if (!press(rewarded ? screen->continueButton : screen->closeButton)) {
            return;
        }
    }
    _adOutcome = "finish";
}

bool HeadlessRunner::Key(const std::string& name, std::string& error) {
    for (int k = 0; k < engine::kKeyCount; ++k) {
        const auto key = static_cast<engine::Key>(k);
        if (name == engine::KeyName(key)) {
            auto& input = engine::Input::Of(_session.World());
            input.FeedKey(key, true);
            Frame();
            input.FeedKey(key, false);
            return true;
        }
    }
    error = "unknown key " + name;
    return false;
}

bool HeadlessRunner::Execute(const QaCommand& c, std::ostream& err) {
    std::string error;
    auto fail = [&](const std::string& why) {
        _failure = "script line " + std::to_string(c.line) + ": " + why;
        err << "plinthor: " << _failure << "\n";
        return false;
    };
    switch (c.kind) {
    case QaCommand::Kind::Wait: {
        double wait = c.seconds;
        if (_settings.secondsIsLimit) {
            wait = std::min(wait, std::max(0.0, _settings.seconds - _gameSeconds));
        }
        RunFor(wait);
        return _failure.empty() || fail(_failure);
    }
    case QaCommand::Kind::Click:
        return Click(c.text, error) || fail(error);
    case QaCommand::Kind::Key:
        return Key(c.text, error) || fail(error);
    case QaCommand::Kind::Pause:
        Pause();
        return true;
    case QaCommand::Kind::Resume:
        Resume();
        return true;
    case QaCommand::Kind::Quit:
        _quit = true;
        return true;
    case QaCommand::Kind::Relaunch:
        return Relaunch(c.seconds, error) || fail(error);
    case QaCommand::Kind::Ad:
        _adOutcome = c.text;
        PlayAd();
        return true;
    case QaCommand::Kind::Dump:
        return Report().Write(c.text, error) || fail(error);
    case QaCommand::Kind::Expect: {
        const auto value = Report().Field(c.text);
        if (!value) {
            return fail("expect: no field " + c.text);
        }
        if (*value != c.value) {
            return fail("expected " + c.text + " " + c.value + ", got " + *value);
        }
        return true;
    }
    }
    return true;
}

int HeadlessRunner::Run(std::ostream& err) {
    std::string error;
    if (!Start(error)) {
        err << "plinthor: " << error << "\n";
        return 1;
    }
    bool ok = true;
    if (_settings.hasScript) {
        for (const QaCommand& c : _settings.script) {
            if (!Execute(c, err)) {
                ok = false;
                break;
            }
            _quit = _quit || (_session.IsOpen() && _session.World().QuitRequested()); // a clicked quit button
            if (_quit || (_settings.secondsIsLimit && _gameSeconds >= _settings.seconds)) {
                break;
            }
        }
    } else {
        RunFor(std::max(0.0, _settings.seconds - _gameSeconds)); // --seconds counts from the launch
    }
    if (ok && !_failure.empty()) {
        err << "plinthor: " << _failure << "\n";
        ok = false;
    }
    const RunReport report = Report();
    _session.Close();
    if (!_settings.report.empty() && !report.Write(_settings.report, error)) {
        err << "plinthor: " << error << "\n";
        return 1;
    }
    return ok ? 0 : 1;
}

} // namespace app
