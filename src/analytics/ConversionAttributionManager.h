#pragma once

namespace SDKBundle {

// The second install-attribution wrapper.
// Not connected to its service yet: each call is logged and goes no further.
class ConversionAttributionManager {
public:
    ConversionAttributionManager();
};

} // namespace SDKBundle
