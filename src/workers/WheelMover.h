#pragma once

#include "engine/Behaviour.h"

// Spins its object about the chosen local axes by `turnSpeed` × `direction` degrees
// every frame (a rotor, a scenery wheel). Per frame, not per second: it turns
// faster at a higher frame rate, as the scenery it was made for always did.
class WheelMover : public engine::Behaviour {
public:
    float turnSpeed = 10.0f;
    bool X = false;
    bool Y = false;
    bool Z = false;
    float direction = 1.0f;

    void Update() override;
};
