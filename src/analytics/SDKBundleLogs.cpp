/*
 * Filters messages by one shared static level and hands those that pass to the engine log behind a
 * fixed prefix. LogVersion goes round both the filter and the prefix.
 */
#include "analytics/SDKBundleLogs.h"

#include "analytics/SDKBundleVersion.h"
#include "engine/Log.h"

#include <string>

namespace SDKBundle {

namespace {
// A message passes when its level is at or above the threshold: with Level at DEBUG (2), INFO (1)
// is dropped and ERROR (3) is written.
bool Passes(SDKBundleLogs::LogLevel level) {
    return static_cast<int>(SDKBundleLogs::Level) <= static_cast<int>(level);
}
std::string Prefixed(std::string_view text) {
    return std::string(SDKBundleLogs::kPrefix) + std::string(text);
}
} // namespace

void SDKBundleLogs::Log(std::string_view log, LogLevel level) {
    if (Passes(level)) {
        engine::EngineLog().Info(Prefixed(log));
    }
}

void SDKBundleLogs::LogWarning(std::string_view log) {
    if (Passes(LogLevel::DEBUG)) {
        engine::EngineLog().Warning(Prefixed(log));
    }
}

void SDKBundleLogs::LogError(std::string_view log) {
    if (Passes(LogLevel::ERROR)) {
        engine::EngineLog().Error(Prefixed(log));
    }
}

void SDKBundleLogs::LogVersion() {
    engine::EngineLog().Info("SDK Bundle Version : " + SDKBundleVersion::GetVersion());
}

} // namespace SDKBundle
