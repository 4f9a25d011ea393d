#pragma once

#include "engine/Behaviour.h"

namespace engine {
class RectTransform;
}

namespace Helpers {

// A band of light that sweeps across a control now and then: `shine` is a thin, tilted,
// see-through image under the control, which clips it (a RectMask on the control).
// `location` runs from 0 (left of the control) to 1 (right of it) in `sweepSeconds`, then
// the band waits `pauseSeconds` off the control before the next sweep.
class ShinyEffect : public engine::Behaviour {
public:
    engine::RectTransform* shine = nullptr;
    float sweepSeconds = 0.6f;
    float pauseSeconds = 2.2f;
    // Whether it sweeps; a stopped band stays out of sight.
    bool playing = true;
    float location = 0.0f;

    void Restart();
    void Update() override;

private:
    void Place();
    float _clock = 0.0f;
};

} // namespace Helpers
