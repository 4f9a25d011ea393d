/*
 * Registers a builder function for each scene under its name and build index, and names the scene
 * to open first. No scene is built here: the scene manager gets the functions and the builds come
 * later. The shared assets are added to the world beforehand, so builders can reach them through
 * GameAssets::Of.
 */
#include "scenes/GameScenes.h"

#include "engine/SceneManager.h"
#include "engine/World.h"
#include "scenes/FirstScene.h"
#include "scenes/GameAssets.h"
#include "scenes/ImportScene.h"
#include "scenes/MainScene.h"
#include "scenes/ResetScene.h"
#include "scenes/WorldViewerScene.h"
#include "ui/ImportData.h"
#include "ui/ResetData.h"
#include "workers/CrewParts.h"

namespace scenes {

void GameScenes::Register(engine::World& world, const std::filesystem::path& assetRoot,
                          const StartupConfig& config) {
    // Landmark assets carry the crew's components.
    Helpers::CrewParts::Use();
    // A repeated call keeps the existing assets, including the folder they were first created
    // with; the new `assetRoot` is then ignored.
    if (world.GetSystem<GameAssets>() == nullptr) {
        world.AddSystem<GameAssets>(world, assetRoot);
    }
    // `config` is captured by value because the builder outlives this call. The name needs its
    // `scenes::` prefix, since inside this class FirstScene means the static method.
    world.scenes().Register(scenes::FirstScene::name, scenes::FirstScene::buildIndex,
                            [config](engine::World& w) { scenes::FirstScene::Build(w, config); });
    world.scenes().Register(SingletonScene::name, SingletonScene::buildIndex,
                            [config](engine::World& w) { SingletonScene::Build(w, config); });
    world.scenes().Register(MainScene::name, MainScene::buildIndex,
                            [config](engine::World& w) { MainScene::Build(w, config.developmentBuild); });
    world.scenes().Register(WorldViewerScene::name, WorldViewerScene::buildIndex,
                            [](engine::World& w) { WorldViewerScene::Build(w); });
    world.scenes().Register(UiScripts::ResetData::sceneName, UiScripts::ResetData::sceneBuildIndex,
                            [](engine::World& w) { ResetScene::Build(w); });
    world.scenes().Register(UiScripts::ImportData::sceneName, UiScripts::ImportData::sceneBuildIndex,
                            [](engine::World& w) { ImportScene::Build(w); });
}

// Consent gate, then the loader, then the game.
const char* GameScenes::FirstScene() {
    return scenes::FirstScene::name;
}

} // namespace scenes
