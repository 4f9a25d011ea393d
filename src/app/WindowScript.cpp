#include "app/WindowScript.h"

#include "engine/World.h"

#include <ostream>
#include <utility>

namespace app {

WindowScript::WindowScript(engine::World& world, frontend::FrameCapture& frames,
                           std::vector<QaCommand> script, std::filesystem::path report, std::ostream& err)
    : _world(world), _frames(frames), _script(std::move(script), *this, err), _report(std::move(report)),
      _err(err) {
    _tracker.Launching();
    _tracker.Launched();
}

bool WindowScript::NextFrame() {
    if (_finished) {
        return false;
    }
    if (!_startupOver) {
        // As headless: the script starts where the player starts playing.
        if (!_tracker.StartupOver() && _tracker.LaunchSeconds() < RunTracker::startupLimit) {
            return true;
        }
        _startupOver = true;
    }
    switch (_script.Advance()) {
    case ScriptRunner::Next::Frame:
        return true;
    case ScriptRunner::Next::Finished:
        Finish("");
        return false;
    case ScriptRunner::Next::Failed:
        Finish(_script.Failure());
        return false;
    }
    return false;
}

void WindowScript::FrameDone(double seconds) {
    _frameSeconds = seconds;
    _tracker.FrameDone(seconds, _world);
    if (!_tracker.LoadError().empty()) {
        _script.Fail("load error: " + _tracker.LoadError());
    }
}

void WindowScript::Closing() {
    if (!_finished) {
        // The game's own quit button ends a script as `quit` does; closing the window does not.
        Finish(_world.QuitRequested() ? "" : "the window was closed before the script ended");
    }
}

void WindowScript::Finish(const std::string& failure) {
    _finished = true;
    _exitCode = failure.empty() ? 0 : 1;
    if (!failure.empty()) {
        _err << "plinthor: " << failure << "\n";
    }
    RunReport report = _tracker.Report(&_world);
    report.loadError = failure;
    std::string error;
    if (!_report.empty() && !report.Write(_report, error)) {
        _err << "plinthor: " << error << "\n";
        _exitCode = 1;
    }
}

RunReport WindowScript::Report() {
    RunReport r = _tracker.Report(&_world);
    if (!_tracker.LoadError().empty()) {
        r.loadError = "load error: " + _tracker.LoadError();
    }
    return r;
}

void WindowScript::Pause() {
    _world.SendApplicationPause(true);
}

void WindowScript::Resume() {
    _world.SendApplicationPause(false);
}

bool WindowScript::Relaunch(double /*awaySeconds*/, std::string& error) {
    error = "relaunch works in headless runs only: the window keeps one launch";
    return false;
}

bool WindowScript::Screenshot(const std::filesystem::path& file, std::string& error,
                              std::string& /*skipped*/) {
    return _frames.SaveFrame(file, error);
}

} // namespace app
