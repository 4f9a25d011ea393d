#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace app {

// Leaves a report behind when the game dies of SIGSEGV, SIGABRT, SIGFPE, SIGILL or SIGBUS:
// "crash-<UTC time>.txt" in the state folder with the signal, a backtrace with the function
// names, the version and the last lines of engine.log. The handler only calls
// async-signal-safe functions (the unwinder's local walk, open, write, read), then lets the
// signal end the process as it would have. A "last-crash" file names the report for the
// next launch, which tells the player where it is once.
class CrashReporter {
public:
    // Installs the handlers; calling it again moves the reports to another folder.
    static bool Install(const std::filesystem::path& stateDir, std::string_view version);
    // The report the previous run left in `stateDir`, once: the note naming it is removed,
    // and the mangled function names in the report are made readable.
    static std::optional<std::filesystem::path> TakePreviousReport(const std::filesystem::path& stateDir);

    static constexpr const char* kLastCrashFile = "last-crash";
};

} // namespace app
