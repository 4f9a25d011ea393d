#include "app/SaveFolder.h"

#include "engine/LocalNotifications.h"

#include "economy/DataManager.h"
#include "economy/Preferences.h"
#include "engine/DataDirLock.h"
#include "engine/DataDirectory.h"
#include "engine/PreferenceStore.h"

namespace app {

SaveFolder::SaveFolder() = default;

SaveFolder::~SaveFolder() {
    Close();
}

bool SaveFolder::Open(const std::filesystem::path& dir, std::string& error) {
    Close();
    const engine::DataDirectory folder(dir);
    if (!folder.Create(error)) {
        return false;
    }
    _lock = engine::DataDirLock::TryAcquire(folder.Path(), error);
    if (_lock == nullptr) {
        return false;
    }
    folder.AttachLogs();
    _store = engine::PreferenceStore::Open(folder.PreferencesFile(), engine::SyncLevel::Full,
                                          DataManager::HoldsSavedGame);
    DataManager::SetStore(_store.get());
    Preferences::DestroyInstance(); // the settings load afresh from this store
    _notifications = std::make_unique<engine::LocalNotifications>(dir, _clock);
    return true;
}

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
