/*
 * Holds analytics events until a sink arrives, then replays them and passes later ones straight
 * through. Configuration works in two stages: defaults can be set at any time, but lookups see
 * them only after an activation that follows readiness. One mutex covers this state and stays held
 * during delivery, so a sink must not call back into this object.
 */
#include "analytics/AnalyticsConfigHandler.h"

#include "analytics/SDKBundleLogs.h"
#include "analytics/EventSink.h"

namespace SDKBundle {

void AnalyticsConfigHandler::SetCallback(Callbacks* listener) {
    std::lock_guard lock(_mutex);
    _callbacks = listener;
}

void AnalyticsConfigHandler::DependenciesChecked(EventSink* service, const std::string& status) {
    if (service == nullptr) {
        SDKBundleLogs::LogError("Could not resolve all analytics dependencies: " + status);
        return;
    }
    Callbacks* listener = nullptr;
    {
        std::lock_guard lock(_mutex);
        _service = service;
        _ready = true;
        // Replaying under the lock keeps the order: an event logged meanwhile on another thread
        // waits and lands after the held ones.
        for (const BufferedEvent& e : _storedEvent) {
            _service->Deliver(AnalyticsDestination::Analytics, e.name, e.param);
        }
        _storedEvent.clear();
        listener = _callbacks;
    }
    // Nothing is fetched from a remote service here: the defaults are the configuration.
    if (listener != nullptr) {
        // Called with the mutex released, so the listener can call ActivateConfig() from here
        // without deadlocking.
        listener->FetchComplete();
    }
}

void AnalyticsConfigHandler::LogEvent(const std::string& name, const OptionalParam& parameters) {
    std::lock_guard lock(_mutex);
    if (!_ready) {
        _storedEvent.push_back({name, parameters});
        return;
    }
    _service->Deliver(AnalyticsDestination::Analytics, name, parameters);
}

void AnalyticsConfigHandler::SetDefaultConfig(std::map<std::string, std::string> defaults) {
    std::lock_guard lock(_mutex);
    _defaults = std::move(defaults);
}

bool AnalyticsConfigHandler::ActivateConfig() {
    std::lock_guard lock(_mutex);
    if (!_ready) {
        return false;
    }
    // Copied rather than moved, so activating again without new defaults gives the same values.
    _active = _defaults;
    return true;
}

std::string AnalyticsConfigHandler::GetConfigElement(const std::string& key) const {
    std::lock_guard lock(_mutex);
    // Not ready and unknown key look alike to the caller: both give an empty string.
    if (!_ready) {
        return {};
    }
    auto it = _active.find(key);
    return it != _active.end() ? it->second : std::string();
}

bool AnalyticsConfigHandler::Ready() const {
    std::lock_guard lock(_mutex);
    return _ready;
}

std::size_t AnalyticsConfigHandler::Held() const {
    std::lock_guard lock(_mutex);
    return _storedEvent.size();
}

} // namespace SDKBundle
