#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class AssetService;
class DataDirLock;
class Device;
class PreferenceStore;
class World;
} // namespace engine

namespace app {

// One launch of the game on a data directory, without a window: it holds the folder
// lock, the preference store, the assets and a world with the game scenes, and ends
// as a quitting app does (quit event, scene torn down, store flushed and closed).
class GameSession {
public:
    GameSession();
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Opens the folder (creating it), the store and the first scene. False with the
    // reason in `error` when the folder cannot be had. Without `loadFirstScene` the
    // world stays empty until LoadFirstScene(): a window opens in between, so that
    // the scenes are built for its screen size.
    bool Open(const std::filesystem::path& dataDir, std::string& error, bool loadFirstScene = true);
    void LoadFirstScene();
    // Ends the launch; safe to call twice.
    void Close();

    bool IsOpen() const { return _world != nullptr; }
    engine::World& World() { return *_world; }
    engine::PreferenceStore& Store() { return *_store; }

private:
    std::unique_ptr<engine::DataDirLock> _lock;
    std::unique_ptr<engine::PreferenceStore> _store;
    std::unique_ptr<engine::AssetService> _assets;
    std::unique_ptr<engine::Device> _device;
    std::unique_ptr<engine::World> _world;
};

} // namespace app
