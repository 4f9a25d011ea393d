/*
 * Lets events through only when an API key and a sink are both present. SetApiKey stores the key
 * and connects; SendEvent then hands the event straight to the sink. Nothing is queued, so an
 * event sent too early is logged as an error and dropped. The connected and opted-in flags do not
 * affect sending.
 */
#include "analytics/InstallAttributionManager.h"

#include "analytics/SDKBundleLogs.h"
#include "analytics/EventSink.h"

namespace SDKBundle {

void InstallAttributionManager::SetApiKey(std::string key) {
    _apiKey = std::move(key);
    Connect();
}

void InstallAttributionManager::Connect() {
    if (_apiKey.empty()) {
        return;
    }
    // The key is a credential: its length is logged, never the key itself.
    _connected = true;
    SDKBundleLogs::Log("InstallAttributionManager Connect, key of " + std::to_string(_apiKey.size()) + " characters");
}

void InstallAttributionManager::GrantGDPR() {
    if (_apiKey.empty()) {
        return;
    }
    _optedIn = true;
    SDKBundleLogs::Log("InstallAttributionManager GrantGDPR");
}

void InstallAttributionManager::Reconnect() {
    if (_connected) {
        SDKBundleLogs::Log("InstallAttributionManager Reconnect");
    }
}

void InstallAttributionManager::SendEvent(const std::string& eventName, const std::string& value) {
    if (_apiKey.empty() || _sink == nullptr) {
        SDKBundleLogs::LogError("InstallAttributionManager has no API key, cannot send event " + eventName);
        return;
    }
    OptionalParam param;
    // An empty value counts as no value, so the event goes out without a parameter.
    if (!value.empty()) {
        param = EventParam{"value", value};
    }
    _sink->Deliver(AnalyticsDestination::InstallAttribution, eventName, param);
}

} // namespace SDKBundle
