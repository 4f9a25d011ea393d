#pragma once

#include "engine/LocalNotification.h"

#include <string>
#include <vector>

namespace frontend {

// Shows reminders through the desktop's notification service (D-Bus
// org.freedesktop.Notifications, by libnotify). Optional at run time: without a session
// bus or a notification daemon each reminder is only logged, and the game goes on.
class DesktopNotifications {
public:
    // The number shown; the rest are logged as not shown.
    static int Show(const std::vector<engine::LocalNotification>& due, const std::string& appName);
};

} // namespace frontend
