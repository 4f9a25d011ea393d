/*
 * Keeps eight local reminders scheduled ahead of the player. Creation and each pause callback
 * advance a saved day counter and then issue the reminders again under ids 1 to 8. The order
 * matters, since Schedule works out its delays from the _day that AdvanceDay has just set. Only
 * the instance that holds the persistent claim does this.
 */
#include "analytics/NotificationTest.h"

#include "economy/DataManager.h"
#include "engine/PreferenceStore.h"
#include "engine/LocalNotifications.h"
#include "engine/Log.h"
#include "engine/PersistentSingleton.h"

#include <array>
#include <chrono>

NotificationTest* NotificationTest::instance = nullptr;

namespace {
constexpr std::array<const char*, 8> kMessages{
    "We need a home! Please build it.",
    "Come and finish California State Capitol Museum.",
    "Your workers are awaiting for you!",
    "Come and build Empire State Building.",
    "What a boring day! don't we have any work?",
    "Only few hours left for summer event.",
    "Your contract is ending soon, come and finish it.",
    "Its a very long time we are waiting for you.",
};
} // namespace

NotificationTest::~NotificationTest() {
    engine::ReleaseInstance(*this, instance);
}

void NotificationTest::Awake() {
    // A second instance leaves here with _isInstance still false, which also keeps its pause
    // callback from moving the counter.
    if (!engine::ClaimPersistentInstance(*this, instance)) {
        return;
    }
    _isInstance = true;
    if (service != nullptr) {
        service->ClearAll();
    }
    AdvanceDay();
    Schedule();
}

void NotificationTest::OnApplicationPause(bool /*paused*/) {
    if (!_isInstance) {
        return;
    }
    engine::EngineLog().Info("notification application pause");
    AdvanceDay();
    Schedule();
}

void NotificationTest::AdvanceDay() {
    static constexpr const char* key = "dayPassed"; // registered with its default of 1
    engine::PreferenceStore& store = DataManager::Store();
    _day = store.GetInt(key, 1);
    // _day keeps the value just read while the store gets the next one, with 7 followed by 1.
    store.SetInt(key, _day >= 7 ? 1 : _day + 1);
    store.Flush();
}

// Wraps the difference into the coming week, so the result is never 0 for days 1 to 7: with d = 3,
// k = 5 gives 2 and k = 3 gives 7.
int NotificationTest::Units(int k, int d) {
    const int n = k - d;
    return n > 0 ? n : k + 7 - d;
}

const char* NotificationTest::Message(int k) {
    return kMessages[static_cast<std::size_t>(k - 1)];
}

void NotificationTest::OnAction(const std::string& actionId) {
    engine::EngineLog().Info("Got action " + actionId);
}

void NotificationTest::Schedule() {
    engine::EngineLog().Info("Push notifications are called");
    if (service != nullptr) {
        engine::NotificationOptions options;
        options.colour = {255, 68, 68, 255};
        options.sound = "boing";
        options.vibrate = true;
        options.lights = true;
        options.largeIcon = "app_icon";
        options.channel = "default";
        options.actions = {{"background", "In Background"}, {"foreground", "In Foreground"}};
        using std::chrono::milliseconds;
        constexpr long long day = 24LL * 60 * 60 * 1000;
        for (int k = 1; k <= 8; ++k) {
            // Reminder 8 ignores the counter and comes after 15 days. Reminder 1 with _day = 3
            // gets 5 units of 2000 ms, so 10 seconds.
            const long long units = k == 8 ? 15 : Units(k, _day);
            const long long unit = k == 1 ? 2000 : day;
            service->Schedule(k, milliseconds(units * unit), title, Message(k), options);
        }
    }
    engine::EngineLog().Info("Notification");
}
