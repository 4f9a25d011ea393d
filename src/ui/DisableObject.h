#pragma once

#include "engine/Behaviour.h"

// Switches its own object off `deactiveTime` seconds after it appears (or destroys it
// with `isDestroy`): an effect that ends by itself and then costs nothing. Its own
// countdown, no scheduled call, since bursts are shown many times a second.
class DisableObject : public engine::Cloneable<DisableObject, engine::Behaviour> {
public:
    float deactiveTime = 1.0f;
    bool isDestroy = false;

    void OnEnable() override;
    void Update() override;

private:
    double _dueAt = 0.0;
};
