#pragma once

#include <string>

namespace SDKBundle {

// The second install-attribution wrapper.
// Not connected to its service yet: each call is logged and goes no further.
class ConversionAttributionManager {
public:
    ConversionAttributionManager();
    // Starts the service with its developer key and the app's store identifiers.
    void Init(const std::string& devKey, const std::string& androidAppId, const std::string& iOSAppId);
    bool Initialised() const { return _initialised; }

private:
    bool _initialised = false;
};

} // namespace SDKBundle
