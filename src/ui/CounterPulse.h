#pragma once

#include "engine/Behaviour.h"

namespace UiScripts {

// A counter's frame that swells to `peak` and back, linearly, `halfSeconds` each way, when
// coins or gems land on it. Stepped by itself rather than by tweens: at full speed coins
// land several times a second, and a pulse then costs no allocation.
class CounterPulse : public engine::Behaviour {
public:
    float peak = 1.15f;
    float halfSeconds = 0.1f;

    // Starts the swell again from the frame's present size.
    void Pulse();
    void Update() override;
    void OnDisable() override;

    bool Pulsing() const { return _pulsing; }

private:
    bool _pulsing = false;
    float _elapsed = 0.0f;
    float _from = 1.0f;
};

} // namespace UiScripts
