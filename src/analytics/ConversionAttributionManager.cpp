/*
 * Queues conversion events until two conditions hold: a non-empty developer key was given and a
 * sink is attached. These may come in either order, since both paths end in the same delivery
 * step, which does nothing until the second is met. From then on events go straight to the sink.
 */
#include "analytics/ConversionAttributionManager.h"

#include "analytics/SDKBundleLogs.h"
#include "analytics/EventSink.h"

namespace SDKBundle {

void ConversionAttributionManager::Init(const std::string& devKey, const std::string& androidAppId,
                                        const std::string& /*iOSAppId*/) {
    // An empty key changes no state, so a later call with a real key can still start delivery.
    if (devKey.empty()) {
        SDKBundleLogs::Log("ConversionAttributionManager has no developer key; its events stay held");
        return;
    }
    _appId = androidAppId;
    _started = true;
    SDKBundleLogs::Log("ConversionAttributionManager started, key of " + std::to_string(devKey.size()) +
                       " characters");
    DeliverHeld();
}

void ConversionAttributionManager::AttachService(EventSink* sink) {
    _sink = sink;
    DeliverHeld();
}

void ConversionAttributionManager::DeliverHeld() {
    if (!_started || _sink == nullptr) {
        return;
    }
    std::vector<BufferedEvent> held;
    // The queue is emptied before delivery starts, so a repeated call finds nothing to send twice.
    held.swap(storedEvent);
    for (const BufferedEvent& e : held) {
        _sink->Deliver(AnalyticsDestination::ConversionAttribution, e.name, e.param);
    }
}

void ConversionAttributionManager::TrackEvent(const std::string& event_name,
                                              const std::map<std::string, std::string>& parameters) {
    // The reporter's events carry at most one parameter; a text map holds it as text.
    OptionalParam param;
    if (!parameters.empty()) {
        // A std::map is sorted by key, so with "b" and "a" present the parameter kept is "a"; the
        // rest are dropped.
        param = EventParam{parameters.begin()->first, parameters.begin()->second};
    }
    if (_started && _sink != nullptr) {
        _sink->Deliver(AnalyticsDestination::ConversionAttribution, event_name, param);
    } else {
        storedEvent.push_back({event_name, param});
    }
}

} // namespace SDKBundle
