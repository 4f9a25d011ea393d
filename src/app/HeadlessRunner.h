#pragma once

#include "app/Autoplay.h"
#include "app/GameSession.h"
#include "app/QaScript.h"
#include "app/RunReport.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// Runs the real game scenes without a window, frame after frame as fast as it can,
// with an optional simple player and QA script, and reports what happened. Tests
// drive it in process; `plinthor --headless` runs it from the command line.
class HeadlessRunner {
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
        Autoplay::Strategy strategy = Autoplay::Strategy::CheapestFirst;
        // Tuning keys written to the store before the run: a JSON object of registered keys.
        std::filesystem::path settingsFile;
        std::filesystem::path report;
        std::vector<QaCommand> script;
        bool hasScript = false;
        // The start-up scenes' configuration (A/B address, consent, memory watch).
        scenes::StartupConfig startup;
    };

    // The report's time series: one sample per game minute.
    static constexpr double sampleEverySeconds = 60.0;

    explicit HeadlessRunner(Settings settings);
    ~HeadlessRunner();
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
    bool Relaunch(double awaySeconds, std::string& error);
    void Pause();
    void Resume();

    RunReport Report() const;
    GameSession& Session() { return _session; }
    double GameSeconds() const { return _gameSeconds; }
    // Set when the building cannot be loaded or an expectation failed.
    const std::string& Failure() const { return _failure; }

private:
    void Frame();
    engine::DataDirectory Folder() const;
    void Track();
    void Sample();
    bool ApplySettings(std::string& error);
    void WaitForDownload();
    void ThroughStartup();
    // Game seconds a launch may take to reach the game scene before a run goes on anyway.
    static constexpr double kStartupLimit = 60.0;
    bool Execute(const QaCommand& command, std::ostream& err);
    bool Click(const std::string& path, std::string& error);
    // Plays the ad on screen at once, to the outcome the script asked for.
    void PlayAd();
    bool Key(const std::string& name, std::string& error);

    Settings _settings;
    GameSession _session;
    Autoplay _autoplay;
    double _gameSeconds = 0.0;
    long long _frames = 0;
    int _launches = 0;
    std::chrono::steady_clock::time_point _wallStart;
    // This launch: its start, and when the game scene opened (game and wall seconds).
    double _launchGameStart = 0.0;
    std::chrono::steady_clock::time_point _launchWallStart;
    double _toGameScene = -1.0;
    double _toGameSceneWall = -1.0;
    double _awaySeconds = 0.0;
    std::string _failure;
    bool _quit = false;
    // How the ad on screen (or the next one) ends: "finish", "close", "fail" or "hold".
    std::string _adOutcome = "finish";

    // What the tracker keeps across scenes and launches.
    const void* _trackedManager = nullptr;
    double _buildingStart = 0.0;
    bool _buildingDone = false;
    long long _itemsOfFinishedBuildings = 0;
    std::vector<RunReport::CompletedBuilding> _completed;
    std::vector<RunReport::Sample> _samples;
    double _nextSample = 0.0;
    long long _itemsAtLastSample = 0;
};

} // namespace app
