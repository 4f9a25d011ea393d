#pragma once

#include <string_view>

namespace SDKBundle {

// The service layer's log: every line goes to the engine log as "SDKBundleLog : " and
// the text, when the level filter lets it through.
class SDKBundleLogs {
public:
    enum class LogLevel { ALL = 0, INFO = 1, DEBUG = 2, ERROR = 3, OFF = 4 };

    // Starts at ALL; nothing in the game changes it.
    static inline LogLevel Level = LogLevel::ALL;

    static void SetLogLevel(LogLevel level) { Level = level; }
    // Written when Level <= level.
    static void Log(std::string_view log, LogLevel level = LogLevel::INFO);
    // Written as a warning when Level <= DEBUG.
    static void LogWarning(std::string_view log);
    // Written as an error when Level <= ERROR.
    static void LogError(std::string_view log);
    // Always written, without the prefix: "SDK Bundle Version : 1.8.0".
    static void LogVersion();

    static constexpr std::string_view kPrefix = "SDKBundleLog : ";
};

} // namespace SDKBundle
