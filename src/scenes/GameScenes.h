#pragma once

namespace engine {
class AssetService;
class World;
} // namespace engine

namespace scenes {

// The scenes of the game, registered with their names and build indices.
class GameScenes {
public:
    // Registers every scene and the assets they are made from; `assets` outlives the world.
    static void Register(engine::World& world, engine::AssetService& assets);
    // The scene a launch opens.
    static const char* FirstScene();
};

} // namespace scenes
