#include "app/QaScript.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace app {

namespace {
bool Seconds(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size() && std::isfinite(out) && out >= 0.0;
}
} // namespace

bool QaScript::Parse(const std::string& text, std::vector<QaCommand>& out, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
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
            if (!Seconds(rest, c.seconds)) {
                return fail("wait takes a number of seconds");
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
            if (!rest.empty() && !Seconds(rest, c.seconds)) {
                return fail("relaunch takes the seconds spent away, or nothing");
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
    std::ifstream in(file);
    if (!in) {
        error = "cannot read script " + file.string();
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), out, error);
}

} // namespace app
