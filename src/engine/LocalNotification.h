#pragma once

#include "engine/Clock.h"

#include <array>
#include <string>
#include <vector>

namespace engine {

struct NotificationAction {
    std::string id;
    std::string label;
};

// How a notification presents itself; the platform service maps these.
struct NotificationOptions {
    std::array<int, 4> colour{255, 255, 255, 255}; // red, green, blue, alpha
    std::string sound;
    bool vibrate = false;
    bool lights = false;
    std::string largeIcon;
    std::string channel = "default";
    std::vector<NotificationAction> actions;
};

struct LocalNotification {
    int id = 0;
    Clock::TimePoint due;
    std::string title;
    std::string message;
    NotificationOptions options;
};

} // namespace engine
