/*
 * Puts the saved-state component into the world before the import behaviour, each on a root object
 * of its own.
 */
#include "scenes/ImportScene.h"

#include "economy/DataManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "ui/ImportData.h"

namespace scenes {

void ImportScene::Build(engine::World& world) {
    world.CreateObject("DataManager").AddComponent<DataManager>();
    world.CreateObject("ImportData").AddComponent<UiScripts::ImportData>();
}

} // namespace scenes
