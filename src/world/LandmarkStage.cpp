#include "world/LandmarkStage.h"

#include "buildings/BuildingManagerScript.h"
#include "buildings/BuildingOrnamentScript.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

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
