#pragma once

namespace SDKBundle {

// The analytics and remote-configuration service wrapper.
// Not connected to its service yet: each call is logged and goes no further.
class AnalyticsConfigHandler {
public:
    AnalyticsConfigHandler();
};

} // namespace SDKBundle
