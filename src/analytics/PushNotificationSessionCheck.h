#pragma once

#include "engine/Behaviour.h"

// Counts the launches: each start adds one to the session_count setting.
class PushNotificationSessionCheck : public engine::Behaviour {
public:
    void Start() override;
};
