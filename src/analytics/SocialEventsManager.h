#pragma once

#include "analytics/BufferedEvent.h"

#include <string>
#include <vector>

namespace SDKBundle {

class EventSink;

// The social-network SDK's app-event wrapper. The SDK is initialised by the consent
// step (CheckActivation) and delivers into the event store; events tracked before that
// are held and delivered afterwards, once each, in the order they arrived (with and
// without parameters alike: a reader of the log must see what happened first, first).
class SocialEventsManager {
public:
    // Activates the SDK, initialising it first when needed.
    void CheckActivation();
    // The SDK's answer to the initialisation.
    void InitCallback();
    void TrackEvent(const std::string& eventName, const OptionalParam& eventParam = std::nullopt);

    // The service the SDK stands for; until one is attached the SDK cannot initialise.
    void AttachService(EventSink* sink);
    bool IsInitialized() const { return _initialized; }
    bool Active() const { return _activations > 0; }
    int Activations() const { return _activations; }

    // Events waiting for the SDK, oldest first.
    std::vector<BufferedEvent> storedEvent;

private:
    EventSink* _sink = nullptr;
    bool _initRequested = false;
    bool _initialized = false;
    int _activations = 0;
};

} // namespace SDKBundle
