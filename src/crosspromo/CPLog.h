#pragma once

#include <string_view>

namespace SDKBundle {

// The kit's log filter: every line is "CPLog : " and the text, written to the engine log.
// The level is class-wide and starts at ALL; nothing in the game changes it.
class CPLog {
public:
    enum class LogLevel { ALL = 0, INFO = 1, DEBUG = 2, ERROR = 3, OFF = 4 };

    static void SetLogLevel(LogLevel level) { Level = level; }
    // Written when `level` is at or above the filter.
    static void Log(std::string_view log, LogLevel level = LogLevel::INFO);
    // Written as a warning while the filter lets DEBUG through.
    static void LogWarning(std::string_view log);
    // Written as an error while the filter lets ERROR through.
    static void LogError(std::string_view log);

    static inline LogLevel Level = LogLevel::ALL;
    static constexpr std::string_view prefix = "CPLog : ";
};

} // namespace SDKBundle
