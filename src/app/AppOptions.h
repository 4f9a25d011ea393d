#pragma once

#include "engine/PrefValue.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The command line of the game.
struct AppOptions {
    int windowWidth = 540;
    int windowHeight = 960;
    std::filesystem::path screenshot;
    double screenshotAfter = 0.0;
    std::filesystem::path audioDump;
    // The data folder (saves) and the state folder (logs, crash reports); both empty with
    // `noHome` set when no home folder could be found.
    std::filesystem::path dataDir;
    std::filesystem::path stateDir;
    bool noHome = false;
    // Asset root (empty: beside the program, else the source tree) and region override.
    std::filesystem::path assets;
    std::string region;
    bool headless = false;
    // Headless runs: game seconds to run, the simple player, the report and the QA script.
    double seconds = 60.0;
    bool secondsGiven = false;
    double frameSeconds = 1.0 / 60.0;
    bool autoplay = false;
    bool autoplayBonuses = false; // --autoplay-bonuses: the simple player also takes bonuses
    std::string strategy = "cheapest-first";
    // Tuning keys written to the store before a headless run (balance reports, A/B cases).
    std::filesystem::path tuning;
    std::filesystem::path report;
    std::filesystem::path script;
    // Headless: the wall clock the game reads moves on with game time (as for a player
    // playing in real time) instead of standing still within a launch.
    bool clockRuns = false;
    // The random seed; headless runs use a fixed one when none is given.
    std::optional<std::uint64_t> seed;
    // Headless: saved values written into the store before the game starts.
    engine::PrefMap prefs;
    // Real seconds between autosaves during play; 0: none.
    double autosaveSeconds = 30.0;
    // Save tools, run instead of the game (see SaveCommands).
    std::filesystem::path exportSave;
    std::filesystem::path importSave;
    bool listBackups = false;
    std::string restoreBackup;
    bool debugConsole = false;
    // A development build (as the settings file's "development_build"): the developer
    // panel on the game screen, the test ad units and the A/B file's development address.
    bool development = false;
    bool vsync = true;
    bool fullscreen = false;
    bool windowGiven = false; // --window given: the remembered window size does not apply
    bool help = false;
    bool version = false;
    // The settings file (default: settings.json in the data folder, when there is one),
    // an A/B address that replaces the file's, a low-memory warning once the game is up,
    // and an A/B file to check instead of playing.
    std::filesystem::path settings;
    std::string abUrl;
    // The collector the stored analytics events go to (instead of the settings file's), and
    // --events: print the stored events as JSON lines and exit.
    std::string analyticsUrl;
    bool events = false;
    // Development: the campaign server that initialises the cross-promotion kit, and the app id.
    std::string cpServer;
    int cpAppId = 1;
    bool simulateLowMemory = false;
    std::filesystem::path checkAb;
    // Draw every landmark's card picture into this folder instead of playing.
    std::filesystem::path renderCards;
    // The local ad network, over the settings file: fill 0..1, latency in seconds, seed.
    std::optional<double> adFill;
    std::optional<double> adLatency;
    std::optional<std::uint32_t> adSeed;

    // Options, or nothing with `error` set to what was wrong.
    static std::optional<AppOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};

} // namespace app
