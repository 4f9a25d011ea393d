#pragma once

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}

// Turns the reminders on from the second launch on: the first launch schedules none.
class PushNotificationManager : public engine::Behaviour {
public:
    // The reminder scheduler's object, kept inactive until this activates it.
    engine::GameObject* notificationTest = nullptr;

    void Start() override;
};
