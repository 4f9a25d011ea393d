/*
 * Schedules two reminders in a directory and then opens a save folder on it: the one already due
 * is logged and leaves the schedule, the one a day ahead stays.
 */
#include "app/SaveFolder.h"

#include "engine/LocalNotifications.h"
#include "engine/Log.h"
#include "engine/SystemClock.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(SaveFolderTest, AReminderDueWhileTheGameWasClosedIsListedAtTheNextLaunch) {
    testsupport::TempDir dir;
    engine::SystemClock clock;
    {
        // The inner scope destroys this scheduler before the folder opens, so the reminders can
        // only come from the directory.
        engine::LocalNotifications earlier(dir.Path(), clock);
        earlier.Schedule(7, std::chrono::milliseconds(0), "Your crew is waiting", "Come back and build");
        earlier.Schedule(8, std::chrono::hours(24), "Tomorrow", "Not yet");
    }
    engine::EngineLog().Clear();
    app::SaveFolder folder;
    std::string error;
    ASSERT_TRUE(folder.Open(dir.Path(), error)) << error;
    EXPECT_TRUE(engine::EngineLog().Contains("Notification 7 is due"));
    EXPECT_FALSE(engine::EngineLog().Contains("Notification 8 is due"));
    ASSERT_EQ(folder.Notifications().Scheduled().size(), 1u);
    EXPECT_EQ(folder.Notifications().Scheduled().front().id, 8);
}

} // namespace
