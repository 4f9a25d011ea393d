/*
 * Holds events until the SDK is initialised, then delivers directly. CheckActivation and
 * AttachService may come in either order: whichever completes the pair runs InitCallback, which
 * flushes the held events to the sink.
 */
#include "analytics/SocialEventsManager.h"

#include "analytics/EventSink.h"
#include "analytics/SDKBundleLogs.h"

namespace SDKBundle {

void SocialEventsManager::AttachService(EventSink* sink) {
    _sink = sink;
    // Catches up on an activation asked for before the sink came; after initialisation a new sink
    // only replaces the old one.
    if (_sink != nullptr && _initRequested && !_initialized) {
        InitCallback();
    }
}

void SocialEventsManager::CheckActivation() {
    if (_initialized) {
        ++_activations;
        return;
    }
    _initRequested = true;
    if (_sink != nullptr) {
        InitCallback();
    }
}

void SocialEventsManager::InitCallback() {
    if (_sink == nullptr) {
        SDKBundleLogs::LogError("Failed to Initialize the social SDK");
        return;
    }
    _initialized = true;
    ++_activations;
    std::vector<BufferedEvent> held;
    // Swapping empties the member before delivery starts, so no held event can be flushed twice.
    held.swap(storedEvent);
    for (const BufferedEvent& e : held) {
        _sink->Deliver(AnalyticsDestination::Social, e.name, e.param);
    }
}

void SocialEventsManager::TrackEvent(const std::string& eventName, const OptionalParam& eventParam) {
    if (_initialized) {
        _sink->Deliver(AnalyticsDestination::Social, eventName, eventParam);
    } else {
        storedEvent.push_back({eventName, eventParam});
    }
}

} // namespace SDKBundle
