/*
 * Checks an address against a short list of schemes, then hands it to a launcher as an argument of
 * its own. The default launcher is Spawn, which starts the process without waiting for it to end.
 * Refusals and failed starts are logged and returned as false.
 */
#include "engine/BrowserOpener.h"

#include "engine/Log.h"

#include <algorithm>
#include <cctype>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace engine {

namespace {

std::string SchemeOf(std::string_view address) {
    const auto colon = address.find(':');
    if (colon == std::string_view::npos || colon == 0) {
        return {};
    }
    std::string scheme(address.substr(0, colon));
    for (char& c : scheme) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.')) {
            return {};
        }
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return scheme;
}

} // namespace

BrowserOpener::BrowserOpener() : BrowserOpener(&BrowserOpener::Spawn) {}

BrowserOpener::BrowserOpener(Launcher launcher) : _launcher(std::move(launcher)) {}

bool BrowserOpener::IsAllowed(std::string_view address) {
    // One space or control character anywhere refuses the address, whatever its scheme.
    const bool clean = std::none_of(address.begin(), address.end(), [](char c) {
        return std::iscntrl(static_cast<unsigned char>(c)) != 0 || c == ' ';
    });
    const std::string scheme = SchemeOf(address);
    return clean && (scheme == "http" || scheme == "https" || scheme == "market");
}

bool BrowserOpener::Open(std::string_view address) {
    if (!IsAllowed(address)) {
        EngineLog().Warning("Refused to open address \"" + std::string(address) +
                            "\": only http, https and market addresses are opened");
        return false;
    }
    // Calling an empty std::function throws, so it is tested first.
    const bool started = _launcher && _launcher({"xdg-open", std::string(address)});
    if (!started) {
        EngineLog().Warning("Could not open address \"" + std::string(address) + "\"");
    }
    return started;
}

bool BrowserOpener::Spawn(const std::vector<std::string>& argv) {
    if (argv.empty()) {
        return false;
    }
    // The pointers borrow the strings of argv, and the list must end with a null pointer.
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) {
        return false;
    }
    // An ended child stays a zombie until it is waited for.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

} // namespace engine
