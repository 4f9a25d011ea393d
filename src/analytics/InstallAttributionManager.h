#pragma once

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace SDKBundle {

// The install-attribution wrapper; its API key is a setting.
// Not connected to its service yet: each call is logged and goes no further.
class InstallAttributionManager {
public:
    void SetApiKey(std::string key) { _apiKey = std::move(key); }
    void Connect();
    // Opts the user in to attribution.
    void GrantGDPR();
    // On resume.
    void Reconnect();
    bool Connected() const { return _connected; }
    bool OptedIn() const { return _optedIn; }
    const std::string& ApiKey() const { return _apiKey; }

private:
    std::string _apiKey;
    bool _connected = false;
    bool _optedIn = false;
};

} // namespace SDKBundle
