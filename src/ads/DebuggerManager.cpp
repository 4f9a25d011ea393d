/*
 * Writes a log line for each console call; Init also sets the flag behind Initialised, which the
 * other calls do not check.
 */
#include "ads/DebuggerManager.h"

#include "analytics/SDKBundleLogs.h"

#include <string>

namespace SDKBundle {

void DebuggerManager::Init() {
    _initialised = true;
    SDKBundleLogs::Log("DebuggerManager Init", SDKBundleLogs::LogLevel::DEBUG);
}

void DebuggerManager::Toggle() {
    SDKBundleLogs::Log("DebuggerManager Toggle");
}

void DebuggerManager::OpenReport() {
    SDKBundleLogs::Log("DebuggerManager OpenReport");
}

} // namespace SDKBundle
