#include "analytics/ConversionAttributionManager.h"

#include "ads/SDKBundleLogs.h"

#include <string>

namespace SDKBundle {

ConversionAttributionManager::ConversionAttributionManager() {
    SDKBundleLogs::Log("ConversionAttributionManager created", SDKBundleLogs::LogLevel::DEBUG);
}

} // namespace SDKBundle
