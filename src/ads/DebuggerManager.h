#pragma once

namespace SDKBundle {

// The in-game debug console wrapper of the service layer; nothing in the game calls it.
// Not connected to its service yet: each call is logged and goes no further.
class DebuggerManager {
public:
    void Init();
    void Toggle();
    void OpenReport();
    bool Initialised() const { return _initialised; }

private:
    bool _initialised = false;
};

} // namespace SDKBundle
