#pragma once

#include "scenes/StartupConfig.h"

#include <filesystem>

namespace engine {
class World;
} // namespace engine

namespace scenes {

// The scenes of the game, registered with their names and build indices.
class GameScenes {
public:
    // Registers every scene and the assets they are made from, read from `assetRoot`.
    static void Register(engine::World& world, const std::filesystem::path& assetRoot,
                         const StartupConfig& config = {});
    // The scene a launch opens.
    static const char* FirstScene();
};

} // namespace scenes
