#pragma once

#include "engine/WorldSystem.h"
#include "workers/EmployeeList.h"

#include <filesystem>
#include <glm/glm.hpp>
#include <memory>

namespace engine {
class AssetService;
class GameObject;
class World;
} // namespace engine

namespace BuildingScripts {
class BuildingAssetLoader;
}

namespace Helpers {
class Timer;
}

namespace scenes {

// What the game scene is made from and keeps for the whole launch: the worker
// templates (with the index of the one handed out last), the flying-piece and
// booster-timer templates, and the assets read by key with the building loader.
// The loader goes before the asset service, and the service before the world's queue
// it answers through.
class GameAssets : public engine::WorldSystem {
public:
    GameAssets(engine::World& world, const std::filesystem::path& assetRoot);
    ~GameAssets() override;

    static GameAssets& Of(engine::World& world);

    Helpers::EmployeeList& Employees() { return _employees; }
    engine::GameObject& BrickPiece() { return *_brickPiece; }
    engine::GameObject& WoodPiece() { return *_woodPiece; }
    engine::GameObject& MirrorPiece() { return *_mirrorPiece; }
    Helpers::Timer& BoostTimer() { return *_boostTimer; }
    // A loader for the scene being built; the previous scene's loader goes with it.
    BuildingScripts::BuildingAssetLoader& NewBuildingLoader();
    // The folder of the building assets.
    std::filesystem::path BuildingsFolder() const;

private:
    engine::GameObject& MakeWorker(engine::GameObject& holder, int look);
    engine::GameObject& MakePiece(engine::GameObject& holder, const char* name, const char* material,
                                  glm::vec4 color, glm::vec3 scale);

    engine::World& _world;
    std::unique_ptr<engine::AssetService> _assets;
    Helpers::EmployeeList _employees;
    engine::GameObject* _brickPiece = nullptr;
    engine::GameObject* _footprint = nullptr;
    engine::GameObject* _woodPiece = nullptr;
    engine::GameObject* _mirrorPiece = nullptr;
    Helpers::Timer* _boostTimer = nullptr;
    std::unique_ptr<BuildingScripts::BuildingAssetLoader> _loader;
};

} // namespace scenes
