#include "app/QaScript.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace app {

namespace {
bool Seconds(const std::string& text, double& out, double most) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size() && std::isfinite(out) && out >= 0.0 &&
           out <= most;
}
} // namespace

bool QaScript::Parse(const std::string& text, std::vector<QaCommand>& out, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back(); // written on Windows
        }
        std::istringstream words(line);
        std::string word;
        if (!(words >> word) || word[0] == '#') {
            continue;
        }
        QaCommand c;
        c.line = number;
        std::string rest;
        std::getline(words >> std::ws, rest);
        auto fail = [&](const std::string& why) {
            error = "script line " + std::to_string(number) + ": " + why;
            return false;
        };
        if (word == "wait") {
            c.kind = QaCommand::Kind::Wait;
            if (!Seconds(rest, c.seconds, QaScript::maxWaitSeconds)) {
                return fail("wait takes a number of seconds up to " +
                            std::to_string(static_cast<int>(QaScript::maxWaitSeconds)));
            }
        } else if (word == "click" || word == "key" || word == "dump") {
            c.kind = word == "click" ? QaCommand::Kind::Click
                                     : (word == "key" ? QaCommand::Kind::Key : QaCommand::Kind::Dump);
            if (rest.empty()) {
                return fail(word + " needs an argument");
            }
            c.text = rest;
        } else if (word == "pause" || word == "resume" || word == "quit") {
            c.kind = word == "pause" ? QaCommand::Kind::Pause
                                     : (word == "resume" ? QaCommand::Kind::Resume : QaCommand::Kind::Quit);
        } else if (word == "relaunch") {
            c.kind = QaCommand::Kind::Relaunch;
            if (!rest.empty() && !Seconds(rest, c.seconds, QaScript::maxAwaySeconds)) {
                return fail("relaunch takes the seconds spent away (up to " +
                            std::to_string(static_cast<int>(QaScript::maxAwaySeconds)) + "), or nothing");
            }
        } else if (word == "expect") {
            c.kind = QaCommand::Kind::Expect;
            std::istringstream parts(rest);
            parts >> c.text;
            std::getline(parts >> std::ws, c.value);
            if (c.text.empty() || c.value.empty()) {
                return fail("expect takes a field and a value");
            }
        } else if (word == "ad") {
            c.kind = QaCommand::Kind::Ad;
            if (rest != "finish" && rest != "close" && rest != "fail" && rest != "hold") {
                return fail("ad takes finish, close, fail or hold");
            }
            c.text = rest;
        } else {
            return fail("unknown command " + word);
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
    if (std::filesystem::file_size(file, ec) > maxBytes) {
        error = "script " + file.string() + " is larger than " + std::to_string(maxBytes / 1024) + " KB";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read script " + file.string();
        return false;
    }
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
