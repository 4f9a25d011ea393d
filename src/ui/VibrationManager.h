#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Device;
}

// Vibration helpers for scene controls: a 5 ms vibration, and the device's haptic impact
// and notification styles by number. Nothing of the game calls them; like every vibration
// of the game they keep to the player's vibration setting.
class vibrationManager : public engine::Behaviour {
public:
    static vibrationManager* instance; // the first one created
    static constexpr int vibrationMs = 5;

    void Awake() override;
    ~vibrationManager() override;

    void vibration();
    void OnImpactClick(int index);
    void OnNotificationClick(int index);

    // The device, when the player lets the game vibrate; nothing otherwise.
    static engine::Device* AllowedDevice();
};
