/*
 * Opens a data folder for one launch and connects its store to the rest of the game through static
 * state in DataManager, Preferences and SettingsPanel. Open takes the lock before it attaches logs
 * or opens the store, so a second copy is turned away before it touches either. Close undoes the
 * connections in reverse.
 */
#include "app/SaveFolder.h"
#include "ui/SettingsPanel.h"

#include "app/BuildInfo.h"
#include "app/CrashReporter.h"

#include "engine/LocalNotifications.h"

#include "economy/DataManager.h"
#include "economy/Preferences.h"
#include "engine/DataDirLock.h"
#include "engine/DataDirectory.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"

namespace app {

// The fallback is this object's own _systemClock, which must stay declared before _clock so that
// it is constructed first.
SaveFolder::SaveFolder(const engine::Clock* clock) : _clock(clock != nullptr ? *clock : _systemClock) {}

SaveFolder::~SaveFolder() {
    Close();
}

bool SaveFolder::Open(const std::filesystem::path& dir, std::string& error) {
    return Open(engine::DataDirectory(dir), error);
}

bool SaveFolder::Open(const engine::DataDirectory& folder, std::string& error) {
    Close();
    if (!folder.Create(error)) {
        return false;
    }
    _lock = engine::DataDirLock::TryAcquire(folder.Path(), error);
    if (_lock == nullptr) {
        return false;
    }
    folder.AttachLogs();
    UiScripts::SettingsPanel::saveFolder = folder.Path();
    engine::EngineLog().Info("Launch: " + BuildInfo::Describe() + ", data folder " + folder.Path().string() +
                             ", logs in " + folder.StatePath().string());
    // Cleared so that a second Open does not repeat the notice of the first.
    _crashNotice.clear();
    if (const auto report = CrashReporter::TakePreviousReport(folder.StatePath())) {
        _crashNotice = "The last run crashed; its report is " + report->string();
        engine::EngineLog().Warning(_crashNotice);
    }
    _store = engine::PreferenceStore::Open(folder.PreferencesFile(), engine::SyncLevel::Full,
                                          DataManager::HoldsSavedGame);

    DataManager::SetStore(_store.get());
    Preferences::DestroyInstance(); // the settings load afresh from this store
    _notifications = std::make_unique<engine::LocalNotifications>(folder.Path(), _clock);
    return true;
}

// DataManager holds a raw pointer to the store, so it is detached before the store is destroyed.
// The lock goes last, once the store and notifications are gone.
void SaveFolder::Close() {
    if (_store != nullptr) {
        _store->Flush();
        DataManager::SetStore(nullptr);
        Preferences::DestroyInstance();
        _store.reset();
    }
    _notifications.reset();
    _lock.reset();
}

} // namespace app
