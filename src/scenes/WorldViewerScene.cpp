/*
 * Builds the world viewer scene in code, from the camera rig and light to the canvas the player
 * works with. The WorldScene component on the canvas root is the hub: it is given the camera
 * controller, the building loader, two labels and the paging buttons, and the buttons call back
 * into it. The root stays inactive during this wiring and is activated as the last step, so
 * nothing the viewer needs at wake-up may be assigned after that.
 */
#include "scenes/WorldViewerScene.h"

#include "buildings/BuildingOrderManager.h"
#include "economy/DataManager.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Light.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "scenes/GameAssets.h"
#include "scenes/HudWidgets.h"
#include "scenes/StartupScreens.h"
#include "ui/DisabledTint.h"
#include "world/WorldCameraController.h"
#include "world/WorldScene.h"

using namespace hud_widgets;

namespace scenes {

// The scene's name is written down in two classes; the build stops here if they drift apart.
static_assert(std::string_view(WorldViewerScene::name) == VorlanSdk::Scripts::WorldScene::sceneName);

void WorldViewerScene::Build(engine::World& world) {
    startup_screens::EnsureLoadingAnimation(world);
    world.CreateObject("DataManager").AddComponent<DataManager>();

    engine::GameObject& pivot = world.CreateObject("CamRotator");
    engine::GameObject& camera = world.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition({0.0f, 14.0f, -26.0f});
    camera.transform().LookAt({0.0f, 4.0f, 0.0f});
    camera.AddComponent<engine::Camera>();
    auto& turntable = camera.AddComponent<WorldCameraController>();
    // The controller sits on the camera but works with a separate pivot object, so both must exist
    // before this link is made.
    turntable.camRotator = &pivot.transform();

    engine::GameObject& sun = world.CreateObject("Directional light");
    sun.transform().SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
    sun.AddComponent<engine::Light>();

    auto& root = world.CreateObject("WorldCanvas");
    root.SetActive(false); // the viewer wakes with its controls in place
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.sortingOrder = 10;
    canvas.matchWidthOrHeight = 0.0f;
    auto& viewer = root.AddComponent<VorlanSdk::Scripts::WorldScene>();
    viewer.worldCameraController = &turntable;
    viewer.loader = &GameAssets::Of(world).NewBuildingLoader();

    auto& top = world.CreateObject("TitleBar", &root);
    // The bar spans the full width at the top edge. The offset of -165 is half the height of 330,
    // so the two have to change together.
    Rect(top, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 330.0f}, {0.0f, -165.0f});
    top.AddComponent<engine::Image>().color = {0.07f, 0.09f, 0.17f, 0.82f};
    viewer.txtTitle = &Label(world, top, "Title", "", 70, {1000.0f, 110.0f}, {0.0f, 90.0f}, kGold);
    viewer.txtInfo = &Label(world, top, "Info", "", 38, {1000.0f, 160.0f}, {0.0f, -60.0f});

    auto& bottom = world.CreateObject("Controls", &root);
    Rect(bottom, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 240.0f}, {0.0f, 120.0f});
    bottom.AddComponent<engine::Image>().color = {0.07f, 0.09f, 0.17f, 0.82f};
    const glm::vec4 blue{0.16f, 0.5f, 0.92f, 1.0f};
    // The handlers capture the viewer component through its reference, not a local variable, so
    // they outlive Build for as long as the component does. Button centres are 360 apart and each
    // is 280 wide, which leaves gaps of 80.
    auto& previous = MakeButton(world, bottom, "PreviousButton", {280.0f, 140.0f}, {-360.0f, 0.0f}, blue,
                                [&viewer] { viewer.OnClickPreviousWorld(); });
    Label(world, previous.gameObject(), "Text", "< PREV", 52);
    previous.gameObject().AddComponent<UiScripts::DisabledTint>();
    auto& close = MakeButton(world, bottom, "CloseButton", {280.0f, 140.0f}, {0.0f, 0.0f},
                             {0.85f, 0.3f, 0.25f, 1.0f}, [&viewer] { viewer.OnClickToClose(); });
    Label(world, close.gameObject(), "Text", "CLOSE", 52);
    auto& next = MakeButton(world, bottom, "NextButton", {280.0f, 140.0f}, {360.0f, 0.0f}, blue,
                            [&viewer] { viewer.OnClickNextWorld(); });
    Label(world, next.gameObject(), "Text", "NEXT >", 52);
    next.gameObject().AddComponent<UiScripts::DisabledTint>();
    // Only the paging buttons are handed to the viewer, and only they carry a DisabledTint; the
    // close button needs neither.
    viewer.btnPre = &previous;
    viewer.btnNext = &next;
    root.SetActive(true);
}

} // namespace scenes
