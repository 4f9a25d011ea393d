#include "app/GameSession.h"

#include "engine/AssetService.h"
#include "engine/Device.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "scenes/GameScenes.h"

namespace app {

GameSession::GameSession(const engine::Clock* clock) : _clock(clock), _folder(clock) {}

GameSession::~GameSession() {
    Close();
}

bool GameSession::Open(const std::filesystem::path& dataDir, std::string& error,
                       const std::filesystem::path& assets, const std::string& region) {
    Close();
    if (!_folder.Open(dataDir, error)) {
        return false;
    }
    if (!_prefill.empty()) {
        engine::PreferenceStore& store = _folder.Store();
        for (const auto& [key, value] : _prefill) {
            if (const auto* i = std::get_if<std::int32_t>(&value)) {
                store.SetInt(key, *i);
            } else if (const auto* f = std::get_if<float>(&value)) {
                store.SetFloat(key, *f);
            } else {
                store.SetString(key, std::get<std::string>(value));
            }
        }
        store.Flush();
        _prefill.clear();
    }
    _device = std::make_unique<engine::Device>();
    if (!region.empty()) {
        _device->SetRegion(region);
    }
    Managers::GameManager::device = _device.get();
    _world = std::make_unique<engine::World>();
    if (_clock != nullptr) {
        _world->SetClock(*_clock);
    }
    if (_seed) {
        _world->random().Seed(*_seed);
    }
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
