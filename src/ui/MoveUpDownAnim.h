#pragma once

#include "engine/Behaviour.h"

// A hint that dips and springs back every `period` seconds from `waitStart` on: down to
// `downY` in `backT` (in-back ease), then after `waitDelay` back to `myY` in `upT`
// (out-back ease). Local y, in its parent's units. Stepped here rather than by tweens:
// a hint on screen for long would otherwise make two tweens every three seconds.
class MoveUpDownAnim : public engine::Behaviour {
public:
    float myY = 0.0f;
    float downY = -135.0f;
    float waitStart = 0.0f;
    float waitDelay = 1.0f;
    float upT = 0.7f;
    float backT = 0.5f;
    static constexpr float period = 3.0f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    double _startAt = 0.0;
};
