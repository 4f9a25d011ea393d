#pragma once

#include "app/QaScript.h"
#include "app/WorldTap.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace app {

class ScriptHost;

// Plays a QA script a frame at a time, so that the headless runner and the window
// loop step the same commands the same way. Before every frame the host calls
// Advance, which runs the commands that take no game time and says whether a frame
// must be stepped for the one under way (a wait, a key held for a frame).
class ScriptRunner {
public:
    enum class Next { Frame, Finished, Failed };

    // `notes` takes remarks that do not fail the run (a screenshot a headless run skips).
    ScriptRunner(std::vector<QaCommand> script, ScriptHost& host, std::ostream& notes);

    // Waits stop at this game time and the script ends there, even mid-way.
    void SetLimit(double gameSeconds) { _limit = gameSeconds; }
    Next Advance();
    // Fails the command under way for a reason found outside it (a landmark that
    // cannot be loaded during a wait).
    void Fail(const std::string& why);
    // "script line N: why", once the script failed.
    const std::string& Failure() const { return _failure; }
    // The script ended with `quit`.
    bool Quit() const { return _quit; }

private:
    // Runs a command that takes no game time; false once it failed.
    bool Execute(const QaCommand& c);
    // Starts a command that takes frames; false once it failed.
    bool Begin(const QaCommand& c);
    // One frame of the command under way went by: true when it is over.
    bool Continue(const QaCommand& c);
    bool Click(const std::string& path, std::string& error);
    bool CheckUi(const QaCommand& c, std::string& error);
    bool Failed(const QaCommand& c, const std::string& why);
    bool LimitReached() const;

    std::vector<QaCommand> _script;
    ScriptHost& _host;
    std::ostream& _notes;
    std::optional<double> _limit;
    bool _started = false;
    std::size_t _next = 0;
    bool _underWay = false; // the command _next has begun and takes more frames
    double _until = 0.0;    // when the wait under way ends
    int _key = -1;          // the key held down for one frame
    WorldTap _tap;          // the tap on a world object under way
    std::string _failure;
    bool _quit = false;
};

} // namespace app
