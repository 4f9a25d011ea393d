#include "app/HeadlessRunner.h"

#include "app/ScriptRunner.h"
#include "economy/KeyRegistry.h"
#include "economy/RoundTripTime.h"
#include "engine/AtomicFile.h"
#include "engine/DataDirectory.h"
#include "engine/JsonParser.h"
#include "engine/PreferenceStore.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "remoteconfig/ABTesting.h"

#include <algorithm>
#include <chrono>
#include <ostream>
#include <string>
#include <utility>

namespace app {

namespace {
// Long enough for any asset read or web request; a job still running after it is a fault.
constexpr std::chrono::seconds kBackgroundLimit{60};
} // namespace

// The run's clocks are read once, as it starts, and then move only by the time a relaunch
// spends away: what a run reports does not depend on how fast it steps, and the time
// between two runs still counts. Game time counts down the game's own timers.
HeadlessRunner::HeadlessRunner(Settings settings)
    : _settings(std::move(settings)), _start(std::chrono::system_clock::now()),
      _bootStart(RoundTripTime::SystemBootNow()), _clock(_start), _session(&_clock) {
    _session.SetSeed(_settings.seed);
    _session.PrefillOnNextOpen(_settings.prefs);
    // A relaunch's time away passes on the boot clock too, as it would on a device.
    RoundTripTime::SetBootClock([this] {
        RoundTripTime::BootReading boot = _bootStart;
        boot.sinceBoot +=
            std::chrono::round<RoundTripTime::Ticks>(std::chrono::duration<double>(ClockSeconds()));
        return boot;
    });
}

HeadlessRunner::~HeadlessRunner() {
    _session.Close();
    RoundTripTime::SetBootClock({});
}

void HeadlessRunner::SetClock() {
    const std::chrono::duration<double> away(ClockSeconds());
    _clock.Set(_start + std::chrono::round<engine::Clock::TimePoint::duration>(away));
}

double HeadlessRunner::ClockSeconds() const {
    return _awaySeconds + (_settings.clockRuns ? _tracker.GameSeconds() : 0.0);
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
    _autoplay.SetStrategy(_settings.strategy);
    _autoplay.SetTapBonuses(_settings.autoplayBonuses);
    if (!_settings.settingsFile.empty() && !ApplySettings(error)) {
        return false;
    }
    return Open(error);
}

bool HeadlessRunner::Relaunch(double awaySeconds, std::string& error) {
    _session.Close();
    _awaySeconds += awaySeconds;
    SetClock();
    return Open(error);
}

bool HeadlessRunner::Open(std::string& error) {
    _tracker.Launching();
    if (!_session.Open(Folder(), error, _settings.assets, _settings.region, _settings.startup)) {
        return false;
    }
    _tracker.Launched();
    ThroughStartup();
    return true;
}

// Steps the launch through the first scene, consent, remote settings and the loader, as
// a player waits through them, so that scripts start where the player starts playing. A
// consent popup waiting for its answer stops here: the script answers it.
void HeadlessRunner::ThroughStartup() {
    RunUntil([this] { return _tracker.StartupOver(); }, RunTracker::startupLimit);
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

bool HeadlessRunner::Screenshot(const std::filesystem::path& file, std::string& /*error*/,
                                std::string& skipped) {
    skipped = "screenshot " + file.string() + " skipped: a headless run draws no frames";
    return true;
}

void HeadlessRunner::Frame() {
    engine::World& world = _session.World();
    // Game time holds while a job runs on another thread (the building asset, the A/B
    // download): its answer then reaches the game in the frame after it was asked for,
    // on a fast machine as on a busy one.
    if (!world.mainThread().WaitForBackground(kBackgroundLimit)) {
        _failure = "background work still running after " + std::to_string(kBackgroundLimit.count()) + " s";
        return;
    }
    world.Step(static_cast<float>(_settings.frameSeconds));
    _quit = _quit || world.QuitRequested(); // the game's own quit button
    _ads.Step(world);
    _tracker.FrameDone(_settings.frameSeconds, world);
    if (_settings.clockRuns) {
        SetClock();
    }
    if (!_tracker.LoadError().empty() && _failure.empty()) {
        _failure = "load error: " + _tracker.LoadError();
    }
    if (_settings.autoplay) {
        _autoplay.Step(world, _tracker.GameSeconds());
    }
}

void HeadlessRunner::RunFor(double gameSeconds) {
    const double end = GameSeconds() + gameSeconds;
    while (GameSeconds() + _settings.frameSeconds * 0.5 < end && _failure.empty() && _session.IsOpen() &&
           !_quit) {
        Frame();
    }
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& condition, double maxGameSeconds) {
    const double end = GameSeconds() + maxGameSeconds;
    while (!condition()) {
        if (GameSeconds() >= end || !_failure.empty() || !_session.IsOpen() || _quit) {
            return false;
        }
        Frame();
    }
    return true;
}

RunReport HeadlessRunner::Report() const {
    RunReport r = _tracker.Report(_session.IsOpen() ? &_session.World() : nullptr);
    r.loadError = _failure;
    return r;
}

// Steps the script's frames; false when it failed (the reason in _failure).
bool HeadlessRunner::RunScript(std::ostream& notes) {
    ScriptRunner script(_settings.script, *this, notes);
    if (_settings.secondsIsLimit) {
        script.SetLimit(_settings.seconds);
    }
    ScriptRunner::Next next = ScriptRunner::Next::Frame;
    while ((next = script.Advance()) == ScriptRunner::Next::Frame) {
        if (!_session.IsOpen()) {
            break;
        }
        Frame();
        if (!_failure.empty()) {
            script.Fail(_failure);
            next = ScriptRunner::Next::Failed;
            break;
        }
    }
    if (next == ScriptRunner::Next::Failed) {
        _failure = script.Failure();
        return false;
    }
    return true;
}

int HeadlessRunner::Run(std::ostream& err) {
    std::string error;
    if (!Start(error)) {
        err << "plinthor: " << error << "\n";
        return 1;
    }
    if (_settings.hasScript) {
        RunScript(err);
    } else {
        RunFor(std::max(0.0, _settings.seconds - GameSeconds())); // --seconds counts from the launch
    }
    const bool ok = _failure.empty();
    if (!ok) {
        err << "plinthor: " << _failure << "\n";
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
