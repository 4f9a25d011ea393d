#pragma once

#include "engine/Behaviour.h"

// A scene control's 7 ms vibration (within the player's vibration setting).
class My_Vibration : public engine::Behaviour {
public:
    static constexpr int vibrationMs = 7;
    void VibrateIt();
};
