#pragma once

#include "app/RunReport.h"

#include <chrono>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace app {

// Follows a run of the game frame by frame, headless or in the window, for its report:
// game time, launches, the landmarks finished and the items placed.
class RunTracker {
public:
    RunTracker();

    // The report's time series: one sample per game minute.
    static constexpr double sampleEverySeconds = 60.0;
    // Game seconds a launch may take to reach the game scene before a run goes on anyway.
    static constexpr double startupLimit = 60.0;

    // A launch of the game is about to open (the first or a relaunch), and has opened.
    void Launching();
    void Launched();
    // Call after every frame of `seconds` of `world`; true when a new building started with it.
    bool FrameDone(double seconds, const engine::World& world);
    // The launch is where the player starts playing: the game scene is open, or a
    // consent popup waits for its answer (which a script gives).
    bool StartupOver() const;
    // Game seconds since the launch opened.
    double LaunchSeconds() const { return _gameSeconds - _launchGameStart; }

    double GameSeconds() const { return _gameSeconds; }
    // Why the landmark could not be loaded, once it could not.
    const std::string& LoadError() const { return _loadError; }
    // The report of the run so far; `world` (the running game, or null) gives the screen.
    RunReport Report(const engine::World* world) const;

private:
    void Sample();

    double _gameSeconds = 0.0;
    long long _frames = 0;
    int _launches = 0;
    std::string _loadError;
    // This launch: its start, and when the game scene opened (game and wall seconds).
    double _launchGameStart = 0.0;
    std::chrono::steady_clock::time_point _launchWallStart;
    double _toGameScene = -1.0;
    double _toGameSceneWall = -1.0;
    // What it keeps across scenes and launches.
    const void* _trackedManager = nullptr;
    double _buildingStart = 0.0;
    bool _buildingDone = false;
    long long _placedAtStart = -1; // items the start sequence put back; -1 until it has
    long long _itemsOfFinishedBuildings = 0;
    std::vector<RunReport::CompletedBuilding> _completed;
    std::vector<RunReport::Sample> _samples;
    double _nextSample = 0.0;
    long long _itemsAtLastSample = 0;
};

} // namespace app
