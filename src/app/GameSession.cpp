#include "app/GameSession.h"

#include "economy/DataManager.h"
#include "economy/Preferences.h"
#include "engine/AssetService.h"
#include "engine/DataDirLock.h"
#include "engine/DataDirectory.h"
#include "engine/Device.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "scenes/GameAssets.h"
#include "scenes/GameScenes.h"

namespace app {

GameSession::GameSession() = default;

GameSession::~GameSession() {
    Close();
}

bool GameSession::Open(const std::filesystem::path& dataDir, std::string& error, bool loadFirstScene) {
    Close();
    const engine::DataDirectory dir(dataDir);
    if (!dir.Create(error)) {
        return false;
    }
    std::string failure;
    _lock = engine::DataDirLock::TryAcquire(dir.Path(), failure);
    if (_lock == nullptr) {
        error = failure;
        return false;
    }
    dir.AttachLogs();
    _store = engine::PreferenceStore::Open(dir.PreferencesFile());
    DataManager::SetStore(_store.get());
    Preferences::DestroyInstance();
    _device = std::make_unique<engine::Device>();
    Managers::GameManager::device = _device.get();
    _world = std::make_unique<engine::World>();
    _assets = std::make_unique<engine::AssetService>(engine::AssetService::FindDefaultRoot(), _world->mainThread());
    scenes::GameScenes::Register(*_world, *_assets);
    if (loadFirstScene) {
        LoadFirstScene();
    }
    return true;
}

void GameSession::LoadFirstScene() {
    _world->scenes().LoadImmediately(scenes::GameScenes::FirstScene());
}

void GameSession::Close() {
    if (_world != nullptr) {
        _world->SendApplicationQuit();
        // The asset service goes before the world whose queue it answers through,
        // and the building loader before the asset service.
        if (auto* assets = _world->GetSystem<scenes::GameAssets>()) {
            assets->ReleaseLoader();
        }
        _assets.reset();
        _world.reset(); // disables every behaviour: the game manager saves once more
    }
    _assets.reset();
    if (_store != nullptr) {
        _store->Flush();
        DataManager::SetStore(nullptr);
        Preferences::DestroyInstance();
        _store.reset();
    }
    Managers::GameManager::device = nullptr;
    _device.reset();
    _lock.reset();
}

} // namespace app
