#pragma once

#include "app/SaveFolder.h"
#include "engine/PrefValue.h"
#include "scenes/StartupConfig.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Clock;
class DataDirectory;
class BrowserOpener;
class Device;
class PreferenceStore;
class World;
} // namespace engine

namespace app {

// One launch of the game on a data directory, without a window: the data folder and a
// world with the game scenes, from the first scene on. It ends as a quitting app does: quit event, scene torn
// down (which saves), store flushed and closed.
class GameSession {
public:
    // The world and the reminders read `clock` (the system's when none is given); it
    // must outlive the session.
    explicit GameSession(const engine::Clock* clock = nullptr);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Opens the folder and the first scene. False with the reason in `error` when the
    // folder cannot be had.
    // `assets` empty: the default asset root; `region` empty: from the locale.
    bool Open(const std::filesystem::path& dataDir, std::string& error,
              const std::filesystem::path& assets = {}, const std::string& region = {},
              const scenes::StartupConfig& startup = {});
    bool Open(const engine::DataDirectory& folder, std::string& error,
              const std::filesystem::path& assets = {}, const std::string& region = {},
              const scenes::StartupConfig& startup = {});
    // Written into the store of the next Open before its first scene starts, as a
    // saved game would have them (a QA run that starts with gems).
    void PrefillOnNextOpen(engine::PrefMap values) { _prefill = std::move(values); }
    // Seeds the random source of every world opened from now on.
    void SetSeed(std::uint64_t seed) { _seed = seed; }
    // Ends the launch; safe to call twice.
    void Close();

    bool IsOpen() const { return _world != nullptr; }
    engine::World& World() { return *_world; }
    const engine::World& World() const { return *_world; }
    engine::PreferenceStore& Store() { return _folder.Store(); }

private:
    const engine::Clock* _clock;
    std::optional<std::uint64_t> _seed;
    engine::PrefMap _prefill;
    SaveFolder _folder;
    std::unique_ptr<engine::Device> _device;
    std::unique_ptr<engine::BrowserOpener> _browser;
    std::unique_ptr<engine::World> _world;
};

} // namespace app
