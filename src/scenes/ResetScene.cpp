/*
 * Creates the saved-state component first, so that it is in the world when the reset behaviour is
 * added.
 */
#include "scenes/ResetScene.h"

#include "economy/DataManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "ui/ResetData.h"

namespace scenes {

void ResetScene::Build(engine::World& world) {
    world.CreateObject("DataManager").AddComponent<DataManager>();
    world.CreateObject("ResetData").AddComponent<UiScripts::ResetData>();
}

} // namespace scenes
