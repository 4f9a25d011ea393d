#pragma once

#include "analytics/BufferedEvent.h"

#include <map>
#include <string>
#include <vector>

namespace SDKBundle {

class EventSink;

// The second install-attribution wrapper: started by the ad pacing with its developer
// key and app identifiers (settings), it forwards rich events with text parameters.
// Events tracked before it starts are held and delivered after, in arrival order.
class ConversionAttributionManager {
public:
    void Init(const std::string& devKey, const std::string& androidAppId, const std::string& iOSAppId);
    void TrackEvent(const std::string& event_name, const std::map<std::string, std::string>& parameters);

    void AttachService(EventSink* sink);
    bool Started() const { return _started; }
    const std::string& AppId() const { return _appId; }

    std::vector<BufferedEvent> storedEvent;

private:
    void DeliverHeld();

    EventSink* _sink = nullptr;
    bool _started = false;
    std::string _appId;
};

} // namespace SDKBundle
