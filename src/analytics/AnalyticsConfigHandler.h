#pragma once

#include "analytics/BufferedEvent.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace SDKBundle {

class EventSink;

// The analytics and remote-configuration service wrapper. Its readiness may be answered
// on another thread, so the ready flag and the held events are guarded by one lock.
// The game's own events reach the analytics service through the reporter, not this.
class AnalyticsConfigHandler {
public:
    class Callbacks {
    public:
        virtual ~Callbacks() = default;
        virtual void FetchComplete() = 0;
    };

    void SetCallback(Callbacks* listener);
    // The service's answer to the dependency check: null when it is not available.
    void DependenciesChecked(EventSink* service, const std::string& status);
    void LogEvent(const std::string& name, const OptionalParam& parameters = std::nullopt);
    void SetDefaultConfig(std::map<std::string, std::string> defaults);
    bool ActivateConfig();
    std::string GetConfigElement(const std::string& key) const;

    bool Ready() const;
    std::size_t Held() const;

private:
    mutable std::mutex _mutex;
    Callbacks* _callbacks = nullptr;
    EventSink* _service = nullptr;
    bool _ready = false;
    std::vector<BufferedEvent> _storedEvent;
    std::map<std::string, std::string> _defaults;
    std::map<std::string, std::string> _active;
};

} // namespace SDKBundle
