/*
 * Builds the whole game screen in one pass, from the long-lived objects through camera and light
 * to the game manager, the HUD and its panels. The order of the calls carries the wiring.
 * Templates from the asset store go into the components as pointers, the game manager is filled
 * while its object is inactive and wakes before the HUD exists, and the HUD then goes to the panel
 * builders as the object they share. A new piece therefore has to come after everything it reads
 * and before whatever looks it up.
 */
#include "scenes/MainScene.h"

#include "buildings/BuildingOrderManager.h"
#include "buildings/LandmarkTexts.h"
#include "buildings/ReferenceManager.h"
#include "economy/DataManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/ParticleSystem.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "scenes/AdScreenLayout.h"
#include "scenes/AnalyticsWiring.h"
#include "scenes/BonusObjects.h"
#include "scenes/BoosterPanels.h"
#include "scenes/CompletionPanels.h"
#include "scenes/GameAssets.h"
#include "scenes/GamePanels.h"
#include "scenes/GameScreenLink.h"
#include "scenes/HudEffects.h"
#include "scenes/GameplayHud.h"
#include "scenes/DeveloperPanel.h"
#include "scenes/RewardPanels.h"
#include "scenes/StartupScreens.h"
#include "scenes/TutorialPanels.h"
#include "scenes/WelcomeBackScreen.h"
#include "scenes/WorldMapPanel.h"
#include "ui/GamePlayGui.h"
#include "ui/HudLayout.h"
#include "ui/ObjectPooler.h"
#include "ui/ParticleManagerScript.h"
#include "ui/VibrationManager.h"
#include "ui/SoundManager.h"
#include "workers/EmployeeSpawner.h"
#include "world/CameraScript.h"
#include "world/RotateAround.h"
#include "world/SiteFraming.h"

namespace scenes {

namespace {
// Objects that live for the whole run; a scene built again finds them in place.
void EnsureLongLived(engine::World& world) {
    // Instance is the guard: with a manager already in place, no second object is made and the
    // landmark texts are not read from the folder again.
    if (Managers::BuildingOrderManager::Instance == nullptr) {
        auto& order =
            world.CreateObject("BuildingOrderManager").AddComponent<Managers::BuildingOrderManager>();
        order.houseFillSprites =
            BuildingScripts::LandmarkTexts::ReadFolder(GameAssets::Of(world).BuildingsFolder());
    }
    startup_screens::EnsureLoadingAnimation(world);
}
} // namespace

void MainScene::Build(engine::World& world, bool developmentBuild) {
    EnsureLongLived(world);
    GameAssets& assets = GameAssets::Of(world);
    // This is a static pointer shared by the spawners, and it stays set after this function
    // returns, so the employees it points to must live as long as it is used.
    Managers::EmployeeSpawner::defaultEmployees = &assets.Employees();

    world.CreateObject("DataManager").AddComponent<DataManager>();
    world.CreateObject("ReferenceManager").AddComponent<Managers::ReferenceManager>();

    world.CreateObject("SoundManager").AddComponent<SoundManager>();

    world.CreateObject("VibrationHelpers").AddComponent<vibrationManager>();
    auto& particles = world.CreateObject("ParticleManager").AddComponent<Other::ParticleManagerScript>();
    // The pool sits on the particle manager's own object and gets the same brick piece as
    // tempBrick; change both together.
    particles.gameObject().AddComponent<ObjectPooler>().objectToPool = &assets.BrickPiece();
    particles.tempBrick = &assets.BrickPiece();
    particles.tempWood = &assets.WoodPiece();
    particles.tempMirror = &assets.MirrorPiece();

    engine::GameObject& camera = world.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition({0.0f, 14.0f, -26.0f});
    camera.transform().LookAt({0.0f, 4.0f, 0.0f});
    auto& lens = camera.AddComponent<engine::Camera>();
    camera.AddComponent<RotateAround>();
    auto& framing = camera.AddComponent<SiteFraming>();
    auto& taps = camera.AddComponent<CameraScript>();
    taps.cam = &lens;
    // The loop walks the addresses of the two pointer members, so that the last line of the body
    // stores the new object in taps itself. A loop over the pointer values would only change
    // copies.
    for (engine::GameObject** effect : {&taps.tapParticle, &taps.tapParticle1}) {
        engine::GameObject& o = world.CreateObject(effect == &taps.tapParticle ? "TapEffect" : "TapEffect1");
        auto& sparks = o.AddComponent<engine::ParticleSystem>();
        sparks.color = {1.0f, 1.0f, 0.85f, 1.0f};
        sparks.count = 14;
        sparks.duration = 0.45f;
        sparks.spread = 1.6f;
        sparks.size = 0.3f;
        o.SetActive(false);
        *effect = &o;
    }

    engine::GameObject& sun = world.CreateObject("Directional light");
    sun.transform().SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
    sun.AddComponent<engine::Light>();

    // Over the landmark when it is finished.
    engine::GameObject& confetti = world.CreateObject("Confetti");
    confetti.transform().SetPosition({0.0f, 12.0f, 0.0f});
    auto& burst = confetti.AddComponent<engine::ParticleSystem>();
    burst.color = {1.0f, 0.45f, 0.7f, 1.0f};
    burst.count = 90;
    burst.duration = 2.5f;
    burst.spread = 9.0f;
    burst.size = 0.35f;
    burst.loop = true;
    confetti.SetActive(false);

    engine::GameObject& managerObject = world.CreateObject("GameManager");
    managerObject.SetActive(false); // scene values first, then Awake
    auto& gm = managerObject.AddComponent<Managers::GameManager>();
    gm.boostTimer = &assets.BoostTimer();
    gm.confettiParticles = &confetti;
    gm.startingEmployeeCountUpgradePrice() = startingEmployeeCountUpgradePrice;
    gm.startingEarningUpgradePrice() = startingEarningUpgradePrice;
    gm.startingSpeedUpgradePrice() = startingSpeedUpgradePrice;
    // The current prices begin equal to the starting ones: 1000 for a worker, 1500 for earning,
    // 2000 for speed. They are set before the manager wakes, so a state loaded then comes later
    // and is not overwritten from here.
    gm.currentEmployeeCountPrice() = startingEmployeeCountUpgradePrice;
    gm.currentEarningUpgradePrice() = startingEarningUpgradePrice;
    gm.currentSpeedUpgradePrice() = startingSpeedUpgradePrice;
    gm.timeToUpdateCountFactor() = timeToUpdateCountFactor;
    gm.employeeSpeedUpgradeValue = employeeSpeedUpgradeValue;
    gm.timeToUpdateSpeedFactor() = timeToUpdateSpeedFactor;
    gm.buildingLoader = &assets.NewBuildingLoader();
    // Added while the object is still inactive, so the manager already has its screen link when it
    // wakes.
    gm.screen = &managerObject.AddComponent<GameScreenLink>();
    analytics_wiring::WireGameManager(gm);
    managerObject.SetActive(true);

    // After the game manager has woken, so that the counters start from the loaded state;
    // the building arrives in a later frame and then redraws the upgrade prices.
    UiScripts::GamePlayGui& gui = BuildGameplayHud(world);
    analytics_wiring::WireHud(gui);
    framing.hud = gui.gameObject().GetComponent<UiScripts::HudLayout>();
    // Keep the boosters ahead of the rewards, because the wheel pays through the time-warp panel
    // made here.
    BuildBoosterPanels(world, gui);
    BuildRewardPanels(world, gui);
    if (developmentBuild) {
        BuildDeveloperPanel(world, gui);
    }
    BuildWorldMapPanel(world, gui);
    BuildCompletionPanels(world, gui);
    BuildGamePanels(world, gui);
    BuildBonusObjects(world, gui);
    BuildTutorial(world, gui);
    BuildWelcomeBackScreen(world, gui);
    // Comes after the builders that hang their panels on the HUD; a panel added below this line
    // would not be there yet when it runs.
    HudEffects::AddToPanels(gui);
    BuildAdScreen(world); // over everything of the game screen
}

} // namespace scenes
