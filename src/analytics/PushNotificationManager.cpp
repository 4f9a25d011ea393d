/*
 * Start activates the reminder object once the stored session count is at least 2; it reads the
 * count and never changes it.
 */
#include "analytics/PushNotificationManager.h"

#include "economy/Preferences.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

void PushNotificationManager::Start() {
    const int count = Preferences::Instance().Session_count();
    if (count >= 2 && notificationTest != nullptr) {
        engine::EngineLog().Info("Enabling push notification at session " + std::to_string(count));
        notificationTest->SetActive(true);
    }
}
