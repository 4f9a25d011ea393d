#include "analytics/ConversionAttributionManager.h"

#include "ads/SDKBundleLogs.h"

#include <string>

namespace SDKBundle {

ConversionAttributionManager::ConversionAttributionManager() {
    SDKBundleLogs::Log("ConversionAttributionManager created", SDKBundleLogs::LogLevel::DEBUG);
}

} // namespace SDKBundle

namespace SDKBundle {

void ConversionAttributionManager::Init(const std::string& devKey, const std::string& /*androidAppId*/,
                                        const std::string& iOSAppId) {
    _initialised = true;
    // The key is a secret of the service: only whether one is set is logged.
    SDKBundleLogs::Log(std::string("ConversionAttributionManager Init (developer key ") +
                           (devKey.empty() ? "not set" : "set") + ", iOS app " +
                           (iOSAppId.empty() ? "not set" : iOSAppId) + ")",
                       SDKBundleLogs::LogLevel::DEBUG);
}

} // namespace SDKBundle
