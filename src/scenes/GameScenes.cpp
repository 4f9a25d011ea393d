#include "scenes/GameScenes.h"

#include "engine/SceneManager.h"
#include "engine/World.h"
#include "scenes/GameAssets.h"
#include "scenes/MainScene.h"
#include "scenes/ResetScene.h"
#include "ui/ResetData.h"

namespace scenes {

void GameScenes::Register(engine::World& world, const std::filesystem::path& assetRoot) {
    if (world.GetSystem<GameAssets>() == nullptr) {
        world.AddSystem<GameAssets>(world, assetRoot);
    }
    world.scenes().Register(MainScene::name, MainScene::buildIndex,
                            [](engine::World& w) { MainScene::Build(w); });
    world.scenes().Register(UiScripts::ResetData::sceneName, UiScripts::ResetData::sceneBuildIndex,
                            [](engine::World& w) { ResetScene::Build(w); });
}

// The loader and consent scenes in front of it come with the service layer.
const char* GameScenes::FirstScene() {
    return MainScene::name;
}

} // namespace scenes
