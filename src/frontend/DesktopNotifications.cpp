#include "frontend/DesktopNotifications.h"

#include "engine/Log.h"

#include <cstdlib>
#include <libnotify/notify.h>

namespace frontend {

int DesktopNotifications::Show(const std::vector<engine::LocalNotification>& due, const std::string& appName) {
    if (due.empty()) {
        return 0;
    }
    // libnotify would try to start a bus of its own without one; a desktop without a
    // session bus simply has no notifications.
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr || !notify_init(appName.c_str())) {
        engine::EngineLog().Info("No desktop notification service; " + std::to_string(due.size()) +
                                 " due reminder(s) only logged");
        return 0;
    }
    int shown = 0;
    for (const engine::LocalNotification& n : due) {
        NotifyNotification* note = notify_notification_new(n.title.c_str(), n.message.c_str(), nullptr);
        GError* error = nullptr;
        if (notify_notification_show(note, &error)) {
            ++shown;
        } else {
            engine::EngineLog().Info(std::string("Desktop notification not shown: ") +
                                     (error != nullptr ? error->message : "unknown error"));
            g_clear_error(&error);
        }
        g_object_unref(G_OBJECT(note));
    }
    notify_uninit();
    return shown;
}

} // namespace frontend
