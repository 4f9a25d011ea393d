#include "world/LandmarkStage.h"

#include "buildings/BuildingAssetLoader.h"
#include "buildings/BuildingManagerScript.h"
#include "buildings/BuildingOrnamentScript.h"
#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "workers/EmployeeSpawner.h"

LandmarkStage::View LandmarkStage::Strip(engine::GameObject& building) {
    View view;
    if (auto* ornaments = building.GetComponentInChildren<BuildingScripts::BuildingOrnamentScript>(true)) {
        ornaments->icons.clear();
        ornaments->ornamentsName.clear();
        ornaments->ShowOrnamentsInWorldScene();
    }
    if (auto* manager = building.GetComponentInChildren<BuildingScripts::BuildingManagerScript>(true)) {
        if (manager->temporaryObjects != nullptr) {
            manager->temporaryObjects->SetActive(false);
        }
        if (manager->rotatePoint != nullptr) {
            view.pivot = manager->rotatePoint->Position();
        }
    }
    // The truck, the bus and the spawner stand on the site beside the landmark.
    if (engine::Transform* site = building.transform().Find("Site")) {
        site->gameObject().SetActive(false);
    }
    const engine::Transform* viewpoint = building.transform().Find("CameraPosition");
    const engine::Transform* pivot = building.transform().Find("RotatePoint");
    if (viewpoint != nullptr && pivot != nullptr) {
        view.camera = viewpoint->Position();
        view.pivot = pivot->Position();
        view.framed = true;
    }
    // Destroyed behaviours never wake, so the tree can be activated in this frame.
    for (auto* behaviour : building.GetComponentsInChildren<engine::Behaviour>(true)) {
        building.world().Destroy(*behaviour);
    }
    return view;
}

bool LandmarkStage::Set(engine::World& world, const std::filesystem::path& assetFile, std::string& error) {
    // A spawner claims the game's spawner slot as it is made; a picture's landmark, in a
    // world of its own, must leave the game's crew its spawner.
    Managers::EmployeeSpawner* const gameSpawner = Managers::EmployeeSpawner::Instance;
    auto loaded = BuildingScripts::BuildingAssetLoader::LoadFile(world, assetFile);
    Managers::EmployeeSpawner::Instance = gameSpawner;
    if (!loaded.Ok()) {
        error = loaded.error;
        return false;
    }
    const View view = Strip(*loaded.building);
    loaded.building->SetActive(true);
    engine::GameObject& camera = world.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();
    // A card is square where the game's view is tall: nearer, the landmark fills it.
    constexpr float kCardDistance = 0.62f;
    camera.transform().SetPosition(view.pivot + (view.camera - view.pivot) * kCardDistance);
    camera.transform().LookAt(view.pivot);
    engine::GameObject& sun = world.CreateObject("Directional light");
    sun.transform().SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
    sun.AddComponent<engine::Light>();
    return true;
}
