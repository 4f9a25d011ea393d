/*
 * Runs the landmark viewer from the saved click index to the displayed building. Awake publishes
 * the instance, Start fills in the texts and buttons and asks the loader for the asset, and the
 * callback ends in Show or ShowUnavailable. Moving to another landmark does not swap the building
 * in place: Reopen saves the new index, releases the asset and loads the same scene again, whose
 * Start reads that index.
 */
#include "world/WorldScene.h"

#include "buildings/BuildingAssetLoader.h"
#include "buildings/BuildingOrderManager.h"
#include "economy/DataManager.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "world/LandmarkStage.h"
#include "world/LoadingAnimation.h"
#include "world/WorldCameraController.h"

#include <exception>

namespace VorlanSdk::Scripts {

WorldScene* WorldScene::Instance = nullptr;

namespace {
// Takes a pointer to a DataManager getter so that each saved value falls back to 0 when there is
// no DataManager.
int Saved(int (DataManager::*get)() const) {
    return DataManager::Instance != nullptr ? (DataManager::Instance->*get)() : 0;
}
const Managers::ItemData* ItemOf(int number) {
    const auto* order = Managers::BuildingOrderManager::Instance;
    return order != nullptr ? order->Item(number) : nullptr;
}
} // namespace

WorldScene::~WorldScene() {
    // The check keeps a late destruction of an old viewer from clearing the pointer of a newer
    // one.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void WorldScene::Awake() {
    Managers::BuildingOrderManager::flagIsWorldWindow = true;
    Instance = this;
}

void WorldScene::Start() {
    _k = Saved(&DataManager::WorldClickIndex);
    const int current = Saved(&DataManager::CurrentWorkingIndex);
    if (btnNext != nullptr) {
        // With current at 5, index 4 is the last landmark reached, and there the button is
        // disabled because 4 + 1 equals 5.
        btnNext->interactable = NextEnabled(_k, current);
    }
    if (btnPre != nullptr) {
        btnPre->interactable = PreviousEnabled(_k);
    }
    const auto* order = Managers::BuildingOrderManager::Instance;
    _ind = order != nullptr ? order->getMyBuildingNumber(_k) : 0;
    const Managers::ItemData* item = ItemOf(_ind);
    if (txtTitle != nullptr) {
        // _k counts from zero and the title from one, so index 2 is shown as "3.". A landmark
        // without an item falls back to its asset key.
        txtTitle->text =
            std::to_string(_k + 1) + ".  " +
            (item != nullptr ? item->myName : BuildingScripts::BuildingAssetLoader::KeyFor(_ind));
    }
    if (txtInfo != nullptr) {
        txtInfo->text = item != nullptr ? item->info : "";
    }
    if (loader == nullptr) {
        ShowUnavailable("no asset loader");
        return;
    }
    engine::EngineLog().Info("World item Loading " + BuildingScripts::BuildingAssetLoader::KeyFor(_ind));
    loader->Load(_ind, [this](const BuildingScripts::BuildingAssetLoader::Result& result) {
        if (!result.Ok()) {
            ShowUnavailable(result.error);
            return;
        }
        try {
            Show(*result.building);
        } catch (const std::exception& e) {
            engine::CrashLog().Error(std::string("Exception occur at world instantiate 36 line") + e.what());
        }
    });
}

// Strip comes before activation and supplies the camera and pivot positions, so the building is
// first activated already stripped and in place.
void WorldScene::Show(engine::GameObject& building) {
    _building = &building;
    const LandmarkStage::View view = LandmarkStage::Strip(building);
    building.transform().SetPosition(glm::vec3(0.0f));
    if (engine::Camera* camera = engine::Camera::Main(world())) {
        camera->transform().SetPosition(view.camera);
        camera->transform().LookAt(view.pivot);
    }
    if (worldCameraController != nullptr && worldCameraController->camRotator != nullptr) {
        worldCameraController->camRotator->SetPosition(view.pivot);
    }
    building.SetActive(true);
    if (auto* loading = LoadingAnimation::Instance) {
        loading->DisableMe();
    }
    if (engine::Device* device = Managers::GameManager::device) {
        device->SetKeepScreenAwake(true);
    }
    // Set last because WorldCameraController waits for this flag before it attaches to the pivot
    // and reads its angle. If an earlier step throws, the flag stays false and the turntable does
    // not start.
    flagDownloaded = true;
}

void WorldScene::ShowUnavailable(const std::string& why) {
    loadFailed = true;
    engine::CrashLog().Error("Exception occur at world instantiate 36 line " + why);
    if (txtInfo != nullptr) {
        txtInfo->text = "This landmark is unavailable: its file could not be loaded.";
    }
    if (auto* loading = LoadingAnimation::Instance) {
        loading->DisableMe();
    }
}

void WorldScene::UnloadResourceBuilding() {
    if (auto* loading = LoadingAnimation::Instance) {
        loading->EnableMe();
    }
    if (loader == nullptr) {
        return;
    }
    // A failed release is logged and swallowed, so the callers still go on to load their next
    // scene.
    try {
        engine::EngineLog().Info("World item Unloading " + loader->Key());
        loader->Release();
    } catch (const std::exception& e) {
        engine::CrashLog().Error("Exception occurs at UnloadResourceBuilding line 97 " + loader->Key() +
                                 e.what());
    }
}

// The index must be saved before the scene loads, since the new viewer's Start picks its landmark
// from it. flagIsWorldWindow stays true here, unlike on closing.
void WorldScene::Reopen(int k) {
    if (DataManager::Instance != nullptr) {
        DataManager::Instance->SetWorldClickIndex(k);
    }
    UnloadResourceBuilding();
    world().scenes().LoadScene(sceneName);
}

void WorldScene::OnClickNextWorld() {
    // With current at 5, index 3 leads to 4, while index 4 or above wraps to 0.
    Reopen(Next(_k, Saved(&DataManager::CurrentWorkingIndex)));
}

void WorldScene::OnClickPreviousWorld() {
    Reopen(Previous(_k));
}

void WorldScene::OnClickToClose() {
    UnloadResourceBuilding();
    Managers::BuildingOrderManager::flagIsWorldWindow = false;
    world().scenes().LoadScene("Main Scene");
}

} // namespace VorlanSdk::Scripts
