#include "analytics/AnalyticsConfigHandler.h"

#include "ads/SDKBundleLogs.h"

#include <string>

namespace SDKBundle {

AnalyticsConfigHandler::AnalyticsConfigHandler() {
    SDKBundleLogs::Log("AnalyticsConfigHandler created", SDKBundleLogs::LogLevel::DEBUG);
}

} // namespace SDKBundle
