#pragma once

namespace SDKBundle {

// The social network SDK's app-event wrapper.
// Not connected to its service yet: each call is logged and goes no further.
class SocialEventsManager {
public:
    // Activates the SDK, initialising it first when needed.
    void CheckActivation();
    bool Active() const { return _active; }

private:
    bool _active = false;
};

} // namespace SDKBundle
