/*
 * Builds and tears down one windowless launch. Open first ends any earlier launch, then opens the
 * folder, writes the prefilled preferences, makes the device and browser, and last creates the
 * world and loads its first scene. The game reaches the device, browser and reminders through
 * static pointers set here, which hold one session's objects at a time. Close undoes this in an
 * order that keeps them alive until the world is gone.
 */
#include "app/GameSession.h"

#include "ads/SDKBundleManager.h"
#include "analytics/NotificationTest.h"
#include "engine/AssetService.h"
#include "engine/BrowserOpener.h"
#include "engine/DataDirectory.h"
#include "engine/Device.h"
#include "engine/Log.h"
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
                       const std::filesystem::path& assets, const std::string& region,
                       const scenes::StartupConfig& startup) {
    return Open(engine::DataDirectory(dataDir), error, assets, region, startup);
}

bool GameSession::Open(const engine::DataDirectory& folder, std::string& error,
                       const std::filesystem::path& assets, const std::string& region,
                       const scenes::StartupConfig& startup) {
    // The previous launch has to save and let go of the folder before the folder is opened again.
    // A failure below therefore leaves the session closed, with the prefill kept for the next
    // Open.
    Close();
    if (!_folder.Open(folder, error)) {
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
        // Used once: a later Open on the same session does not overwrite what the game has saved
        // since.
        _prefill.clear();
    }
    _device = std::make_unique<engine::Device>();
    if (!region.empty()) {
        _device->SetRegion(region);
    }
    Managers::GameManager::device = _device.get();
    // Without a window nothing opens in a browser; the request is logged instead.
    _browser = std::make_unique<engine::BrowserOpener>([](const std::vector<std::string>& argv) {
        engine::EngineLog().Info("Browser (headless, not opened): " + argv.back());
        return true;
    });
    SDKBundle::SDKBundleManager::browser = _browser.get();
    NotificationTest::service = &_folder.Notifications();
    _world = std::make_unique<engine::World>();
    if (_clock != nullptr) {
        _world->SetClock(*_clock);
    }
    // Seeded before the scenes are registered and loaded, so that their first draws already come
    // from the seed.
    if (_seed) {
        _world->random().Seed(*_seed);
    }
    scenes::StartupConfig config = startup;
    if (config.dataDir.empty()) {
        config.dataDir = folder.Path(); // the cross-promotion kit's cache lives in the data folder
    }
    scenes::GameScenes::Register(*_world, assets.empty() ? engine::AssetService::FindDefaultRoot() : assets,
                                 config);
    _world->scenes().LoadImmediately(scenes::GameScenes::FirstScene());
    return true;
}

void GameSession::Close() {
    if (_world != nullptr) {
        _world->SendApplicationQuit();
        // Must come before the folder closes and the pointers are cleared, because that last save
        // still needs them.
        _world.reset(); // disables every behaviour: the game manager saves once more
    }
    NotificationTest::service = nullptr;
    _folder.Close();
    Managers::GameManager::device = nullptr;
    _device.reset();
    SDKBundle::SDKBundleManager::browser = nullptr;
    _browser.reset();
}

} // namespace app
