/*
 * Turns the text of a QA script into a list of QaCommand values and refuses it at the first bad
 * line. Load checks and reads the file within a size limit and hands the text to Parse, which cuts
 * it into lines and gives each first word and its remainder to ParseCommand. That function chooses
 * the kind and checks the argument, so a script that parses has arguments of the right form,
 * though nothing here runs a command or looks up an object path.
 */
#include "app/QaScript.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

namespace app {

namespace {
using Kind = QaCommand::Kind;

// The whole text must be one finite number from 0 to the limit: "1e2" gives 100, while "5s", "nan"
// and "-1" fail. The empty check is needed because strtod stops at the start of an empty text,
// which is also its end, and yields 0. The output is written even on failure.
bool Seconds(const std::string& text, double& out, double most) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size() && std::isfinite(out) && out >= 0.0 &&
           out <= most;
}

// The first word of `rest` and what follows it.
void Split(const std::string& rest, std::string& first, std::string& tail) {
    // Spaces inside the tail are kept. With only one word the tail is left as it was, so callers
    // pass empty strings.
    std::istringstream parts(rest);
    parts >> first;
    std::getline(parts >> std::ws, tail);
}

// Commands that take the rest of the line as their one argument, and those that take none.
const std::pair<const char*, Kind> kOneArgument[] = {
    {"click", Kind::Click},
    {"tap-object", Kind::TapObject},
    {"key", Kind::Key},
    {"dump", Kind::Dump},
    {"screenshot", Kind::Screenshot},
    {"expect-visible", Kind::ExpectVisible},
    {"expect-hidden", Kind::ExpectHidden},
};
const std::pair<const char*, Kind> kNoArgument[] = {
    {"pause", Kind::Pause}, {"resume", Kind::Resume}, {"quit", Kind::Quit}};

// The command of one line; false with `why` when the line is not one.
bool ParseCommand(const std::string& word, const std::string& rest, QaCommand& c, std::string& why) {
    // These commands keep the rest of the line whole, so a path given to click may contain spaces.
    // In wait-until and expect-text the path ends at the first space.
    for (const auto& [name, kind] : kOneArgument) {
        if (word == name) {
            c.kind = kind;
            c.text = rest;
            // The message is set before the check and may remain after a success; it counts only
            // when the result is false.
            why = word + " needs an argument";
            return !rest.empty();
        }
    }
    for (const auto& [name, kind] : kNoArgument) {
        if (word == name) {
            c.kind = kind;
            return true;
        }
    }
    if (word == "wait") {
        c.kind = Kind::Wait;
        why = "wait takes a number of seconds up to " +
              std::to_string(static_cast<int>(QaScript::maxWaitSeconds));
        return Seconds(rest, c.seconds, QaScript::maxWaitSeconds);
    }
    if (word == "wait-until") {
        c.kind = Kind::WaitUntil;
        std::string limit;
        Split(rest, c.text, limit);
        why = "wait-until takes an object path and the most seconds to wait, up to " +
              std::to_string(static_cast<int>(QaScript::maxWaitSeconds));
        return !c.text.empty() && Seconds(limit, c.seconds, QaScript::maxWaitSeconds);
    }
    if (word == "relaunch") {
        c.kind = Kind::Relaunch;
        why = "relaunch takes the seconds spent away (up to " +
              std::to_string(static_cast<int>(QaScript::maxAwaySeconds)) + "), or nothing";
        // Without an argument the seconds keep their default of 0. The limit of 315360000 still
        // fits the int used for the message.
        return rest.empty() || Seconds(rest, c.seconds, QaScript::maxAwaySeconds);
    }
    if (word == "expect" || word == "expect-text") {
        c.kind = word == "expect" ? Kind::Expect : Kind::ExpectText;
        Split(rest, c.text, c.value);
        why = word == "expect" ? "expect takes a field and a value"
                               : "expect-text takes an object path and the text";
        // An empty value is refused, so a script cannot expect a field to be empty.
        return !c.text.empty() && !c.value.empty();
    }
    if (word == "ad") {
        c.kind = Kind::Ad;
        c.text = rest;
        why = "ad takes finish, close, fail or hold";
        return rest == "finish" || rest == "close" || rest == "fail" || rest == "hold";
    }
    why = "unknown command " + word;
    return false;
}
} // namespace

// Commands are appended as they are read. On failure the list still holds those of the earlier
// lines, so only the result tells whether it is complete.
bool QaScript::Parse(const std::string& text, std::vector<QaCommand>& out, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Skipped lines count too, so the number matches what an editor shows.
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back(); // written on Windows
        }
        std::istringstream words(line);
        std::string word;
        if (!(words >> word) || word[0] == '#') {
            continue;
        }
        std::string rest;
        // When nothing follows the word, rest stays empty. find_last_not_of then returns npos, and
        // npos + 1 wraps to 0, which makes the erase valid on an empty string.
        std::getline(words >> std::ws, rest);
        // Spaces and a carriage return at the end of a line are not part of an argument.
        rest.erase(rest.find_last_not_of(" \t\r") + 1);
        QaCommand c;
        c.line = number;
        std::string why;
        if (!ParseCommand(word, rest, c, why)) {
            error = "script line " + std::to_string(number) + ": " + why;
            return false;
        }
        out.push_back(std::move(c));
    }
    return true;
}

bool QaScript::Load(const std::filesystem::path& file, std::vector<QaCommand>& out, std::string& error) {
    std::error_code ec;
    // A device or a pipe (/dev/zero) would be read until memory runs out; a folder reads as
    // an empty script.
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "script " + file.string() + " is not a regular file";
        return false;
    }
    // If the size cannot be read, file_size returns the largest value of its type, so the script
    // is refused here as well.
    if (std::filesystem::file_size(file, ec) > maxBytes) {
        error = "script " + file.string() + " is larger than " + std::to_string(maxBytes / 1024) + " KB";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read script " + file.string();
        return false;
    }
    // One byte more than allowed is requested, so a file that grew after the size check is still
    // noticed while memory stays bounded. A file of exactly 1048576 bytes passes.
    std::string text(maxBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > maxBytes) {
        error = "script " + file.string() + " is larger than " + std::to_string(maxBytes / 1024) + " KB";
        return false;
    }
    return Parse(text, out, error);
}

} // namespace app
