#pragma once

#include <string>

namespace SDKBundle {

class EventSink;

// The install-attribution wrapper, reached by an API key that the consent step gives it
// (a setting). Without a key it drops events with an error, as its service would.
class InstallAttributionManager {
public:
    // Stores the key and connects.
    void SetApiKey(std::string key);
    void Connect();
    // Opts the user in to attribution.
    void GrantGDPR();
    // On resume.
    void Reconnect();
    // The bare event, or with `value` when one is given.
    void SendEvent(const std::string& eventName, const std::string& value = {});

    void AttachService(EventSink* sink) { _sink = sink; }
    bool Connected() const { return _connected; }
    bool OptedIn() const { return _optedIn; }
    const std::string& ApiKey() const { return _apiKey; }

private:
    EventSink* _sink = nullptr;
    std::string _apiKey;
    bool _connected = false;
    bool _optedIn = false;
};

} // namespace SDKBundle
