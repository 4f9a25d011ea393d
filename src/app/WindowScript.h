#pragma once

#include "app/QaScript.h"
#include "app/RunTracker.h"
#include "app/ScriptHost.h"
#include "app/ScriptRunner.h"
#include "frontend/FrameDriver.h"

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// A QA script played in the window: the window steps the script runner between its
// real frames and lends it its frames for `screenshot`. The window keeps one launch,
// so `relaunch` is for headless runs only.
class WindowScript : public frontend::FrameDriver, public ScriptHost {
public:
    // `report` empty: none is written at the end. Failures go to `err`.
    WindowScript(engine::World& world, frontend::FrameCapture& frames, std::vector<QaCommand> script,
                 std::filesystem::path report, std::ostream& err);

    // The window's side.
    bool NextFrame() override;
    void FrameDone(double seconds) override;
    void Closing() override;
    int ExitCode() const override { return _exitCode; }

    // The script's side.
    engine::World& World() override { return _world; }
    double GameSeconds() const override { return _tracker.GameSeconds(); }
    double FrameSeconds() const override { return _frameSeconds; }
    RunReport Report() override;
    void Pause() override;
    void Resume() override;
    bool Relaunch(double awaySeconds, std::string& error) override;
    bool Screenshot(const std::filesystem::path& file, std::string& error, std::string& skipped) override;

private:
    // The run is over, with `failure` when it failed: tell, write the report.
    void Finish(const std::string& failure);

    engine::World& _world;
    frontend::FrameCapture& _frames;
    ScriptRunner _script;
    std::filesystem::path _report;
    std::ostream& _err;
    RunTracker _tracker;
    double _frameSeconds = 1.0 / 60.0;
    bool _startupOver = false;
    bool _finished = false;
    int _exitCode = 0;
};

} // namespace app
