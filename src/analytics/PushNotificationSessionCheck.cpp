#include "analytics/PushNotificationSessionCheck.h"

#include "economy/Preferences.h"
#include "engine/Log.h"

void PushNotificationSessionCheck::Start() {
    Preferences& prefs = Preferences::Instance();
    prefs.SetSession_count(prefs.Session_count() + 1);
    // The settings are written through on every change.
    engine::EngineLog().Info("this is user session count " + std::to_string(prefs.Session_count()));
}
