#pragma once

#include "app/AdPlayer.h"
#include "app/Autoplay.h"
#include "app/GameSession.h"
#include "app/QaScript.h"
#include "app/RunReport.h"
#include "app/RunTracker.h"
#include "app/ScriptHost.h"
#include "economy/RoundTripTime.h"
#include "engine/FakeClock.h"
#include "engine/Random.h"
#include "scenes/StartupConfig.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class DataDirectory;
}

namespace app {

// Runs the real game scenes without a window, frame after frame as fast as it can,
// with an optional simple player and QA script, and reports what happened. Tests
// drive it in process; `plinthor --headless` runs it from the command line.
//
// A run is reproducible: the same settings give the same report, byte for byte. The
// wall clock and the boot clock the game reads are taken once as the run starts and
// then move only by the time a relaunch spends away, random draws come from the world's
// source seeded with `seed`, and no frame is stepped while a background job (an asset
// read, a web answer) is still running.
class HeadlessRunner : public ScriptHost {
public:
    struct Settings {
        std::filesystem::path dataDir;
        std::filesystem::path stateDir; // logs and crash reports; empty: the data folder
        std::filesystem::path assets; // empty: the default asset root
        std::string region;           // empty: from the locale
        double seconds = 60.0;       // game seconds to run; with a script, a limit
        bool secondsIsLimit = false; // with a script: stop there even mid-script
        double frameSeconds = 1.0 / 60.0;
        bool autoplay = false;
        bool autoplayBonuses = false;
        Autoplay::Strategy strategy = Autoplay::Strategy::CheapestFirst;
        // Tuning keys written to the store before the run: a JSON object of registered keys.
        std::filesystem::path settingsFile;
        std::filesystem::path report;
        std::vector<QaCommand> script;
        bool hasScript = false;
        // The start-up scenes' configuration (A/B address, consent, memory watch).
        scenes::StartupConfig startup;
        std::uint64_t seed = engine::Random::kDefaultSeed;
        // Written into the store before the first launch.
        engine::PrefMap prefs;
        // The wall clock and the boot clock move on with game time too, as for a player
        // who plays in real time (what the game stores as "now" then advances within a
        // launch). Off: they stand still within a launch.
        bool clockRuns = false;
    };

    explicit HeadlessRunner(Settings settings);
    ~HeadlessRunner() override;
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    // The whole run; returns the exit status and writes failures to `err`.
    int Run(std::ostream& err);

    // Pieces of a run, for tests.
    bool Start(std::string& error);
    // Steps until this many more game seconds have passed, or a failure.
    void RunFor(double gameSeconds);
    // Steps until the condition holds; false when the limit passes first.
    bool RunUntil(const std::function<bool()>& condition, double maxGameSeconds);
    // Quits as the app would and starts again on the same folder, as if the player
    // had been away for `awaySeconds` of wall-clock time.
    bool Relaunch(double awaySeconds, std::string& error) override;
    void Pause() override;
    void Resume() override;

    RunReport Report() const;
    RunReport Report() override { return std::as_const(*this).Report(); }
    GameSession& Session() { return _session; }
    double GameSeconds() const override { return _tracker.GameSeconds(); }
    double FrameSeconds() const override { return _settings.frameSeconds; }
    engine::World& World() override { return _session.World(); }
    // A headless run has no frames to save: the command is skipped with a note.
    bool Screenshot(const std::filesystem::path& file, std::string& error, std::string& skipped) override;
    // Ads are played at once, to this outcome (default "finish").
    void SetAdOutcome(const std::string& outcome) override { _ads.SetOutcome(outcome); }
    // Set when the building cannot be loaded or an expectation failed.
    const std::string& Failure() const { return _failure; }

private:
    void Frame();
    engine::DataDirectory Folder() const;
    bool Open(std::string& error);
    bool ApplySettings(std::string& error);
    void SetClock();
    // How far the clocks are from where the run started them.
    double ClockSeconds() const;
    void ThroughStartup();
    bool RunScript(std::ostream& notes);

    Settings _settings;
    // Declared before the session, which reads the clock.
    engine::Clock::TimePoint _start;
    RoundTripTime::BootReading _bootStart;
    engine::FakeClock _clock;
    GameSession _session;
    Autoplay _autoplay;
    AdPlayer _ads;
    RunTracker _tracker;
    double _awaySeconds = 0.0;
    std::string _failure;
    bool _quit = false; // the game's own quit button was clicked
};

} // namespace app
