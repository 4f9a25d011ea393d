#pragma once

#include "engine/Clock.h"
#include "engine/LocalNotification.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Reminder notifications scheduled by the game. The desktop has no
// notification centre, so they are kept in notifications.json in the data
// directory; at the next launch those whose time has come are written to the
// engine log and dropped, the rest stay scheduled.
class LocalNotifications {
public:
    LocalNotifications(const std::filesystem::path& dataDir, const Clock& clock);

    // Replaces any notification with the same id.
    void Schedule(int id, std::chrono::milliseconds delay, std::string title, std::string message,
                  NotificationOptions options = {});
    void ClearAll();
    const std::vector<LocalNotification>& Scheduled() const { return _scheduled; }
    // The reminders that had come due when the file was read (already logged and dropped),
    // for a desktop that can show them.
    const std::vector<LocalNotification>& DueAtLaunch() const { return _dueAtLaunch; }

    static constexpr const char* fileName = "notifications.json";

private:
    void LoadAndReportDue();
    void Save() const;

    std::filesystem::path _file;
    const Clock& _clock;
    std::vector<LocalNotification> _scheduled;
    std::vector<LocalNotification> _dueAtLaunch;
};

} // namespace engine
