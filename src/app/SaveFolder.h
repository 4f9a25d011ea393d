#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/SystemClock.h"

namespace engine {
class DataDirLock;
class DataDirectory;
class LocalNotifications;
class PreferenceStore;
} // namespace engine

namespace app {

// The data folder of one launch: created when missing, locked against a second copy
// of the game, its logs attached in the state folder (beginning with a launch line), its
// preference store opened as the game's store and its reminder notifications read (the
// due ones are logged as the launch begins). A crash report left by the previous run is
// named in the log and kept for the screen to show once.
class SaveFolder {
public:
    // Reminder times are read on `clock` (the system's when none is given); it must
    // outlive the folder.
    explicit SaveFolder(const engine::Clock* clock = nullptr);
    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    // False with the reason in `error` when the folder cannot be had.
    bool Open(const std::filesystem::path& dir, std::string& error);
    bool Open(const engine::DataDirectory& folder, std::string& error);
    // Flushes and closes the store and lets go of the folder; safe to call twice.
    void Close();

    bool IsOpen() const { return _store != nullptr; }
    engine::PreferenceStore& Store() { return *_store; }
    engine::LocalNotifications& Notifications() { return *_notifications; }
    // "The last run crashed; its report is ..." when it did, else empty.
    const std::string& CrashNotice() const { return _crashNotice; }

private:
    engine::SystemClock _systemClock;
    const engine::Clock& _clock;
    std::unique_ptr<engine::DataDirLock> _lock;
    std::unique_ptr<engine::PreferenceStore> _store;
    std::unique_ptr<engine::LocalNotifications> _notifications;
    std::string _crashNotice;
};

} // namespace app
