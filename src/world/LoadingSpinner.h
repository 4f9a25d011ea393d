#pragma once

#include "engine/Behaviour.h"

// Turns its object about the screen axis in real time, so the loading overlay shows
// life while the game waits.
class LoadingSpinner : public engine::Behaviour {
public:
    float degreesPerSecond = -270.0f;
    void Update() override;

private:
    float _angle = 0.0f;
};
