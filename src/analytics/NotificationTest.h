#pragma once

#include "engine/Behaviour.h"

#include <string>

namespace engine {
class LocalNotifications;
}

// The reminder set: eight notifications, rebuilt on creation (after clearing all) and on
// every pause and resume. A day counter, saved as "dayPassed", runs 1 to 7 and starts
// over, one step each time, and shifts which reminder comes first.
class NotificationTest : public engine::Behaviour {
public:
    static NotificationTest* instance;
    // The device's notification service; set by the app (null: nothing is scheduled).
    static inline engine::LocalNotifications* service = nullptr;

    static constexpr const char* title = "Plinthor tycoon!";

    ~NotificationTest() override;
    void Awake() override;
    void OnApplicationPause(bool paused) override;

    int DayCounter() const { return _day; }
    // Days (seconds for k = 1, whose unit is 2 s) until reminder k for counter d.
    static int Units(int k, int d);
    // The text of reminder k, 1 to 8.
    static const char* Message(int k);
    // "Got action " + the id.
    static void OnAction(const std::string& actionId);

private:
    void AdvanceDay();
    void Schedule();

    int _day = 1;
    bool _isInstance = false;
};
