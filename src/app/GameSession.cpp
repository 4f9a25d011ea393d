#include "app/GameSession.h"

#include "engine/AssetService.h"
#include "engine/DataDirectory.h"
#include "engine/Device.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "scenes/GameScenes.h"

namespace app {

GameSession::GameSession() = default;

GameSession::~GameSession() {
    Close();
}

bool GameSession::Open(const std::filesystem::path& dataDir, std::string& error,
                       const std::filesystem::path& assets, const std::string& region) {
    return Open(engine::DataDirectory(dataDir), error, assets, region);
}

bool GameSession::Open(const engine::DataDirectory& folder, std::string& error,
                       const std::filesystem::path& assets, const std::string& region) {
    Close();
    if (!_folder.Open(folder, error)) {
        return false;
    }
    _device = std::make_unique<engine::Device>();
    if (!region.empty()) {
        _device->SetRegion(region);
    }
    Managers::GameManager::device = _device.get();
    _world = std::make_unique<engine::World>();
    scenes::GameScenes::Register(*_world, assets.empty() ? engine::AssetService::FindDefaultRoot() : assets);
    _world->scenes().LoadImmediately(scenes::GameScenes::FirstScene());
    return true;
}

void GameSession::Close() {
    if (_world != nullptr) {
        _world->SendApplicationQuit();
        _world.reset(); // disables every behaviour: the game manager saves once more
    }
    _folder.Close();
    Managers::GameManager::device = nullptr;
    _device.reset();
}

} // namespace app
