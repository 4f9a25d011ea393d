#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app {

// A line-based QA script for headless and windowed runs. One command a line (LF or
// CRLF); blank lines and lines starting with # are skipped:
//   wait SECONDS, wait-until OBJECT-PATH SECONDS, click OBJECT-PATH, tap-object PATH,
//   key NAME, pause,
//   resume, quit, relaunch [AWAY-SECONDS], dump FILE, screenshot FILE,
//   expect FIELD VALUE, expect-visible OBJECT-PATH, expect-hidden OBJECT-PATH,
//   expect-text OBJECT-PATH TEXT, ad finish|close|fail|hold (how the ad on screen, or
//   the next one, ends)
struct QaCommand {
    enum class Kind {
        Wait,
        WaitUntil,
        Click,
        TapObject,
        Key,
        Pause,
        Resume,
        Quit,
        Relaunch,
        Dump,
        Screenshot,
        Expect,
        ExpectVisible,
        ExpectHidden,
        ExpectText,
        Ad
    };
    Kind kind = Kind::Wait;
    double seconds = 0.0;
    std::string text;  // path, key name, file or field
    std::string value; // expected value or text
    int line = 0;
};

class QaScript {
public:
    // Bounds on what a script may ask: its size, one wait, the time away of a relaunch
    // (a clock moved further would store dates the game cannot read back).
    static constexpr std::size_t maxBytes = 1024 * 1024;
    static constexpr double maxWaitSeconds = 30.0 * 24 * 3600;
    static constexpr double maxAwaySeconds = 10.0 * 365 * 24 * 3600;

    // The commands of `text`, or nothing with `error` naming the first bad line.
    static bool Parse(const std::string& text, std::vector<QaCommand>& out, std::string& error);
    static bool Load(const std::filesystem::path& file, std::vector<QaCommand>& out, std::string& error);
};

} // namespace app
