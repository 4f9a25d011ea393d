#include "analytics/InstallAttributionManager.h"

#include "ads/SDKBundleLogs.h"

#include <string>

namespace SDKBundle {

void InstallAttributionManager::Connect() {
    // The key is a credential: its length is logged, never the key itself.
    _connected = true;
    SDKBundleLogs::Log("InstallAttributionManager Connect, key of " + std::to_string(_apiKey.size()) + " characters");
}

void InstallAttributionManager::GrantGDPR() {
    _optedIn = true;
    SDKBundleLogs::Log("InstallAttributionManager GrantGDPR");
}

void InstallAttributionManager::Reconnect() {
    if (_connected) {
        SDKBundleLogs::Log("InstallAttributionManager Reconnect");
    }
}

} // namespace SDKBundle
