#pragma once

#include "engine/Behaviour.h"

#include <cstddef>
#include <functional>

namespace engine {
class Device;
}

// The low-memory guard: on the device's low-memory warning it saves the game and lowers
// the graphics quality one step, one warning at a time. On the desktop the warning comes
// from the process's resident size crossing `residentLimitBytes` (checked every
// `checkSeconds`), from --simulate-low-memory or from the debug console. Lives for the
// whole run; a second copy destroys itself.
class MemoryManager : public engine::Behaviour {
public:
    static MemoryManager* Instance;
    ~MemoryManager() override;

    // Scene values. 0 leaves the resident size unwatched.
    std::size_t residentLimitBytes = 0;
    float checkSeconds = 5.0f;
    // Raise one warning as soon as the game's building stands, to exercise the path.
    bool simulateOnce = false;
    // How the resident size is read; the process's own by default (tests give another).
    std::function<std::size_t()> residentBytes = ResidentBytes;

    bool once = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // What the device's notification runs.
    void OnLowMemory();
    int Handled() const { return _handled; }

    // The resident set of this process from /proc/self/statm; 0 where unknown.
    static std::size_t ResidentBytes();

private:
    engine::Device* _device = nullptr;
    int _listener = 0;
    int _handled = 0;
    float _sinceCheck = 0.0f;
    bool _overLimit = false;
};
