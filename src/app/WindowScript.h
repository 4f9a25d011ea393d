#pragma once

#include "app/AdPlayer.h"
#include "app/AwayClock.h"
#include "app/QaScript.h"
#include "app/RunTracker.h"
#include "app/ScriptHost.h"
#include "app/ScriptRunner.h"
#include "frontend/FrameDriver.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// A QA script played in the window: the window steps the script runner between its
// real frames and lends it its frames for `screenshot`. A `relaunch` ends this launch
// in the window, moves the game's wall and boot clocks on by the time away, and starts
// the game again in a new world through `launch`, the same start-up as the first.
class WindowScript : public frontend::FrameDriver, public ScriptHost {
public:
    // Starts the game again in a new, empty world (the data folder opened again, scenes
    // registered, the first one loaded); false with the reason when it cannot.
    using Launch = std::function<bool(engine::World&, std::string& error)>;
    // `report` empty: none is written at the end. Failures go to `err`. The game must
    // already be started in `world`.
    WindowScript(engine::World& world, frontend::FrameCapture& frames, std::vector<QaCommand> script,
                 std::filesystem::path report, std::ostream& err, Launch launch);
    ~WindowScript() override;

    // The window's side.
    bool NextFrame() override;
    void FrameDone(double seconds) override;
    void Closing() override;
    int ExitCode() const override { return _exitCode; }
    bool RelaunchWanted() const override { return _relaunchWanted; }
    void Relaunched(engine::World& world) override;

    // The script's side.
    engine::World& World() override { return *_world; }
    double GameSeconds() const override { return _tracker.GameSeconds(); }
    double FrameSeconds() const override { return _frameSeconds; }
    RunReport Report() override;
    void Pause() override;
    void Resume() override;
    bool Relaunch(double awaySeconds, std::string& error) override;
    bool Screenshot(const std::filesystem::path& file, std::string& error, std::string& skipped) override;
    // A scripted window run plays ads at once, as a headless one does.
    void SetAdOutcome(const std::string& outcome) override { _ads.SetOutcome(outcome); }

private:
    // The run is over, with `failure` when it failed: tell, write the report.
    void Finish(const std::string& failure);

    engine::World* _world;
    frontend::FrameCapture& _frames;
    Launch _launch;
    AwayClock _clock;
    bool _relaunchWanted = false;
    double _awaySeconds = 0.0;
    ScriptRunner _script;
    std::filesystem::path _report;
    std::ostream& _err;
    RunTracker _tracker;
    AdPlayer _ads;
    double _frameSeconds = 1.0 / 60.0;
    bool _startupOver = false;
    bool _finished = false;
    int _exitCode = 0;
};

} // namespace app
