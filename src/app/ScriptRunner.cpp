/*
 * Steps a QA script against a ScriptHost, one call to Advance per frame. Commands that take no
 * game time run straight through Execute, several in one call if they follow each other; the
 * others start in Begin and are polled by Continue on later calls. The position in the script, the
 * command under way and the first failure live in members, so a call picks up where the last one
 * stopped. Once a failure or a quit is recorded, further calls run no more commands and return the
 * same outcome.
 */
#include "app/ScriptRunner.h"

#include "app/ScriptHost.h"
#include "app/UiProbe.h"
#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Key.h"
#include "engine/World.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace app {

namespace {
using Kind = QaCommand::Kind;

// Decides the route of a command: true sends it through Begin and Continue, false through Execute.
// A new kind that needs frames must be added here as well as in those two, or Execute would pass
// over it as done.
bool TakesFrames(Kind kind) {
    return kind == Kind::Wait || kind == Kind::WaitUntil || kind == Kind::Key || kind == Kind::TapObject;
}

// %g drops trailing zeros, so 30.0 prints as "30" and 2.5 as "2.5".
std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds);
    return text;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}
} // namespace

ScriptRunner::ScriptRunner(std::vector<QaCommand> script, ScriptHost& host, std::ostream& notes)
    : _script(std::move(script)), _host(host), _notes(notes) {}

bool ScriptRunner::LimitReached() const {
    return _limit && _host.GameSeconds() >= *_limit;
}

// Loops until a frame is needed or the script is over. A quit asked for by the game is noticed at
// the top of each pass, so it also ends a wait that is under way, and the result is Finished, not
// Failed.
ScriptRunner::Next ScriptRunner::Advance() {
    while (_failure.empty() && !_quit && _next < _script.size()) {
        if (_host.World().QuitRequested()) {
            _quit = true; // the game's own quit button ends the run as `quit` does
            break;
        }
        const QaCommand& c = _script[_next];
        if (!_underWay) {
            if (!_started) {
                // The player's first sight of a launch is its first frame: before it, the
                // screen shows what the scene was built with, not what the game has set.
                _started = true;
                return Next::Frame;
            }
            // Checked just before a new command starts; one under way deals with the limit itself,
            // in Begin or Continue.
            if (LimitReached()) {
                return Next::Finished;
            }
            if (!TakesFrames(c.kind)) {
                // On failure _next stays where it is and the loop condition ends the pass, since
                // _failure is now set.
                if (Execute(c)) {
                    ++_next;
                }
                continue;
            }
            if (!Begin(c)) {
                continue;
            }
            _underWay = true;
            if (c.kind == Kind::Key) {
                // Returning before Continue matters: Continue releases the key, and without a
                // frame between press and release the game would not see it held.
                return Next::Frame; // held down for one frame
            }
        }
        // Runs in the same call as Begin for the other kinds, so a wait of 0 seconds, or a wait
        // for a control that can already be pressed, costs no frame.
        if (!Continue(c)) {
            return _failure.empty() ? Next::Frame : Next::Failed;
        }
        _underWay = false;
        ++_next;
    }
    return _failure.empty() ? Next::Finished : Next::Failed;
}

// Keeps an earlier failure, as the first one is the cause worth reporting. The line is that of the
// command at _next, the last command's when the script has run out, or 0 for an empty script.
void ScriptRunner::Fail(const std::string& why) {
    if (_failure.empty()) {
        const int line =
            _next < _script.size() ? _script[_next].line : (_script.empty() ? 0 : _script.back().line);
        _failure = "script line " + std::to_string(line) + ": " + why;
    }
}

// Returns false in every case, so callers can write `return Failed(...)` or put it after `||` to
// record the reason and fail in one expression.
bool ScriptRunner::Failed(const QaCommand& c, const std::string& why) {
    _failure = "script line " + std::to_string(c.line) + ": " + why;
    return false;
}

bool ScriptRunner::Begin(const QaCommand& c) {
    const double now = _host.GameSeconds();
    switch (c.kind) {
    case Kind::Wait:
    case Kind::WaitUntil:
        _until = now + c.seconds;
        if (_limit && c.kind == Kind::Wait) {
            // Cuts a wait short at the limit: at 50 s with a limit of 60, a wait of 30 ends at
            // min(80, max(50, 60)) = 60. The max keeps the end from falling before now. A
            // WaitUntil keeps its full time, because Continue must tell reaching the limit from
            // timing out.
            _until = std::min(_until, std::max(now, *_limit));
        }
        return true;
    case Kind::Key:
        for (int k = 0; k < engine::kKeyCount; ++k) {
            if (c.text == engine::KeyName(static_cast<engine::Key>(k))) {
                _key = k;
                engine::Input::Of(_host.World()).FeedKey(static_cast<engine::Key>(k), true);
                return true;
            }
        }
        return Failed(c, "unknown key " + c.text);
    case Kind::TapObject: {
        std::string why;
        const auto at = WorldTap::PointFor(_host.World(), c.text, why);
        if (!at) {
            return Failed(c, "cannot tap " + why);
        }
        _tap.Start(_host.World(), *at);
        return true;
    }
    default:
        return true;
    }
}

bool ScriptRunner::Continue(const QaCommand& c) {
    const double now = _host.GameSeconds();
    // Half a frame of tolerance absorbs rounding in the summed frame times. With 0.1 s frames and
    // an end at 1.0, a clock at 0.9 goes on (0.95), while one at 0.9999 stops (1.0499) instead of
    // taking a frame too many.
    const bool timeUp = now + _host.FrameSeconds() * 0.5 >= _until;
    switch (c.kind) {
    case Kind::Wait:
        return timeUp;
    case Kind::WaitUntil: {
        const UiProbe probe = UiProbe::Of(_host.World(), c.text);
        // Tested before the limit and the timeout, so a control that becomes ready on the very
        // last frame still counts.
        if (probe.state == UiProbe::State::Shown && probe.interactable && probe.coveredBy.empty()) {
            return true;
        }
        if (LimitReached()) {
            _quit = true; // the run's own limit came first: it ends there, as a wait would
            return true;
        }
        if (timeUp) {
            return Failed(c, "waited " + Seconds(c.seconds) + " s for " + c.text + " to be interactable; " +
                                 probe.Describe(c.text));
        }
        return false;
    }
    case Kind::Key:
        if (_key >= 0) {
            // Held for the frame just stepped.
            engine::Input::Of(_host.World()).FeedKey(static_cast<engine::Key>(_key), false);
            _key = -1;
            return true;
        }
        return false;
    case Kind::TapObject:
        // Pressed for one frame, released for the next, which delivers the tap.
        _tap.Step(_host.World());
        return !_tap.Busy();
    default:
        return true;
    }
}

// Clicks by path without going through the pointer, so a panel lying over the object does not stop
// it; TapObject and the coveredBy test are the ones that look at the screen.
bool ScriptRunner::Click(const std::string& path, std::string& error) {
    engine::GameObject* target = _host.World().Find(path);
    if (target == nullptr) {
        error = "no active object " + path;
        return false;
    }
    if (auto* button = target->GetComponent<engine::Button>()) {
        // A button takes the click alone: when it refuses, the command fails, and the object's
        // behaviours are not tried instead.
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

// Fills `error` before the verdict is known, so its text means something only when the result is
// false.
bool ScriptRunner::CheckUi(const QaCommand& c, std::string& error) {
    const UiProbe probe = UiProbe::Of(_host.World(), c.text);
    const bool shown = probe.state == UiProbe::State::Shown;
    switch (c.kind) {
    case Kind::ExpectVisible:
        error = "expected " + c.text + " visible; " + probe.Describe(c.text);
        return shown;
    case Kind::ExpectHidden:
        // A path that names nothing is a mistake in the script, not a hidden object.
        error = "expected " + c.text + " hidden; " + probe.Describe(c.text);
        // An object outside the screen counts as hidden too, since the player cannot see it.
        return !shown && probe.state != UiProbe::State::Missing;
    case Kind::ExpectText:
        error = "expected " + c.text + " to show " + Quoted(c.value) + "; " +
                (!shown       ? probe.Describe(c.text)
                 : probe.text ? "it shows " + Quoted(*probe.text)
                              : "it shows no text");
        // The probe's text is optional, and an empty optional equals no string, so expecting ""
        // fails on an object without a label and passes on an enabled label that is blank.
        return shown && probe.text == c.value;
    default:
        return true;
    }
}

bool ScriptRunner::Execute(const QaCommand& c) {
    std::string error;
    switch (c.kind) {
    case Kind::Click:
        return Click(c.text, error) || Failed(c, error);
    case Kind::Pause:
        _host.Pause();
        return true;
    case Kind::Resume:
        _host.Resume();
        return true;
    case Kind::Quit:
        _quit = true;
        return true;
    case Kind::Relaunch:
        if (!_host.Relaunch(c.seconds, error)) {
            return Failed(c, error);
        }
        _started = false; // the next command, too, sees the new launch after its first frame
        return true;
    case Kind::Dump:
        return _host.Report().Write(c.text, error) || Failed(c, error);
    case Kind::Screenshot: {
        std::string skipped;
        if (!_host.Screenshot(c.text, error, skipped)) {
            return Failed(c, error);
        }
        if (!skipped.empty()) {
            _notes << "plinthor: script line " << c.line << ": " << skipped << "\n";
        }
        return true;
    }
    case Kind::Expect: {
        const auto value = _host.Report().Field(c.text);
        if (!value) {
            return Failed(c, "expect: no field " + c.text);
        }
        // An exact comparison of text, not of numbers: an expected "1.0" does not match a field
        // that reads "1".
        if (*value != c.value) {
            return Failed(c, "expected " + c.text + " " + c.value + ", got " + *value);
        }
        return true;
    }
    case Kind::ExpectVisible:
    case Kind::ExpectHidden:
    case Kind::ExpectText:
        return CheckUi(c, error) || Failed(c, error);
    case Kind::Ad:
        _host.SetAdOutcome(c.text);
        return true;
    case Kind::Wait:
    case Kind::WaitUntil:
    case Kind::Key:
    case Kind::TapObject:
        break;
    }
    return true;
}

} // namespace app
