#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Opens addresses in the system browser (or the store app, for "market:").
// Only http, https and market addresses are passed on: anything else (file:,
// javascript:, a bare path) is refused and logged. The launcher receives the
// argument vector and runs no shell; tests give one that records instead.
class BrowserOpener {
public:
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    BrowserOpener();
    explicit BrowserOpener(Launcher launcher);

    // True when the address was handed to the launcher and it started.
    bool Open(std::string_view address);

    static bool IsAllowed(std::string_view address);
    // Starts argv[0] from PATH without a shell and reaps it in the background.
    static bool Spawn(const std::vector<std::string>& argv);

private:
    Launcher _launcher;
};

} // namespace engine
