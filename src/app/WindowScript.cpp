#include "app/WindowScript.h"

#include "engine/World.h"

#include <ostream>
#include <utility>

namespace app {

WindowScript::WindowScript(engine::World& world, frontend::FrameCapture& frames,
                           std::vector<QaCommand> script, std::filesystem::path report, std::ostream& err,
                           Launch launch)
    : _world(&world), _frames(frames), _launch(std::move(launch)), _script(std::move(script), *this, err),
      _report(std::move(report)), _err(err) {
    // Nothing is away yet: the clock reads as the system's until a relaunch moves it.
    world.SetClock(_clock);
    RoundTripTime::SetBootClock([this] { return _clock.BootNow(); });
    _tracker.Launching();
    _tracker.Launched();
}

WindowScript::~WindowScript() {
    RoundTripTime::SetBootClock({});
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
        return !_relaunchWanted; // the window brings the next launch first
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
    _ads.Step(*_world);
    _tracker.FrameDone(seconds, *_world);
    if (!_tracker.LoadError().empty()) {
        _script.Fail("load error: " + _tracker.LoadError());
    }
}

void WindowScript::Closing() {
    if (!_finished) {
        // The game's own quit button ends a script as `quit` does; closing the window does not.
        Finish(_world->QuitRequested() ? "" : "the window was closed before the script ended");
    }
}

void WindowScript::Finish(const std::string& failure) {
    _finished = true;
    _exitCode = failure.empty() ? 0 : 1;
    if (!failure.empty()) {
        _err << "plinthor: " << failure << "\n";
    }
    RunReport report = _tracker.Report(_world);
    report.loadError = failure;
    std::string error;
    if (!_report.empty() && !report.Write(_report, error)) {
        _err << "plinthor: " << error << "\n";
        _exitCode = 1;
    }
}

RunReport WindowScript::Report() {
    RunReport r = _tracker.Report(_world);
    if (!_tracker.LoadError().empty()) {
        r.loadError = "load error: " + _tracker.LoadError();
    }
    return r;
}

void WindowScript::Pause() {
    _world->SendApplicationPause(true);
}

void WindowScript::Resume() {
    _world->SendApplicationPause(false);
}

// The window does the closing and opening between its frames: here the request is only
// noted. The clocks move on in Relaunched, after the old world's quit saves have run.
bool WindowScript::Relaunch(double awaySeconds, std::string& error) {
    if (!_launch) {
        error = "relaunch: this window cannot start the game again";
        return false;
    }
    _relaunchWanted = true;
    _awaySeconds = awaySeconds;
    return true;
}

void WindowScript::Relaunched(engine::World& world) {
    _relaunchWanted = false;
    _clock.MoveOn(_awaySeconds);
    _awaySeconds = 0.0;
    _world = &world;
    _tracker.Launching();
    world.SetClock(_clock);
    std::string error;
    const bool launched = _launch(world, error);
    _tracker.Launched();
    if (!launched) {
        _script.Fail("relaunch: " + error); // the next frame ends the run with it
    }
    _startupOver = !launched; // else the script carries on once this launch's start-up is over
}

bool WindowScript::Screenshot(const std::filesystem::path& file, std::string& error,
                              std::string& /*skipped*/) {
    return _frames.SaveFrame(file, error);
}

} // namespace app
