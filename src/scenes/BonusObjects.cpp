/*
 * Builds the bonus pick-ups as plain scene objects and joins them to the scripts that run them.
 * One BonusPanels component is the shared meeting point: the builders store objects, buttons and
 * windows in its slots, and button and HUD callbacks call back into it. A timed or VIP bonus runs
 * from a service that shows an object, through a tap that opens a window, to a video button whose
 * grant pays the reward. The component sits on a holder that is switched on last, so the builders
 * must fill its slots before that.
 */
#include "scenes/BonusObjects.h"

#include "ads/RVListManager.h"
#include "engine/BoxCollider.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/Rigidbody.h"
#include "engine/SphereCollider.h"
#include "engine/Text.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "rewards/Bonus.h"
#include "rewards/BonusRotatingTimed.h"
#include "rewards/BonusScript.h"
#include "rewards/BonusSession.h"
#include "rewards/BonusVip.h"
#include "rewards/RewardButton.h"
#include "scenes/AnalyticsWiring.h"
#include "scenes/HudWidgets.h"
#include "scenes/RewardWiring.h"
#include "ui/BonusPanels.h"
#include "ui/ButtonScript.h"
#include "ui/ClosablePanel.h"
#include "ui/GamePlayGui.h"
#include "ui/SoundManager.h"
#include "workers/VipBonusVehicleScript.h"

#include <string>

using namespace hud_widgets;

namespace {

const glm::vec4 kGreen{0.2f, 0.7f, 0.3f, 1.0f};
const glm::vec4 kGrey{0.45f, 0.47f, 0.55f, 1.0f};
const glm::vec4 kVideo{0.85f, 0.25f, 0.55f, 1.0f};
const glm::vec4 kVip{0.55f, 0.2f, 0.8f, 1.0f};

// Position and scale are relative to the parent, so a scaled parent changes both. Under the flying
// path, scaled by 0.02, a point placed at z 450 ends up 9 units from the path's origin.
engine::GameObject& Child(engine::World& world, engine::GameObject& parent, const std::string& name,
                          const glm::vec3& local, const glm::vec3& scale = glm::vec3(1.0f)) {
    engine::GameObject& o = world.CreateObject(name, &parent);
    o.transform().SetLocalPosition(local);
    o.transform().SetLocalScale(scale);
    return o;
}

// Adds a new renderer on every call, so use it once per object. Emission stays 0 unless given.
engine::MeshRenderer& Look(engine::GameObject& o, engine::MeshKind mesh, const glm::vec4& color,
                           float emission = 0.0f) {
    auto& r = o.AddComponent<engine::MeshRenderer>();
    r.mesh = mesh;
    r.color = color;
    r.emission = emission;
    return r;
}

engine::TextMesh& WorldText(engine::GameObject& o, const std::string& text, const glm::vec4& color, float size) {
    auto& t = o.AddComponent<engine::TextMesh>();
    t.text = text;
    t.color = color;
    t.size = size;
    return t;
}

// Playing is tied to the active state: playWhileActive is set and the object is handed back
// inactive, so a script runs the effect by switching the object on. Callers can therefore still
// set count, size or loop before it first plays. A null parent puts the effect at the top of the
// world.
engine::ParticleSystem& Effect(engine::World& world, engine::GameObject* parent, const std::string& name,
                               engine::ParticleSystem::Shape shape, const glm::vec4& color) {
    engine::GameObject& o = world.CreateObject(name, parent);
    auto& fx = o.AddComponent<engine::ParticleSystem>();
    fx.shape = shape;
    fx.color = color;
    fx.playWhileActive = true;
    o.SetActive(false);
    return fx;
}

// What a crate looks like: its body and lid colours and the name it reports.
struct CrateKind {
    const char* bonusName;
    glm::vec4 body;
    glm::vec4 lid;
};
// The row number becomes the crate's index: row 0 is FallingBonus0 and the first entry of
// inGameBonusObjects. The loop in BuildBonusObjects takes its length from this table, so an added
// row gives one more crate and a higher count for the HUD.
const CrateKind kCrates[] = {
    {"Falling Crate", {0.62f, 0.42f, 0.22f, 1.0f}, {0.5f, 0.33f, 0.17f, 1.0f}},
    {"Falling Gift", {0.85f, 0.2f, 0.3f, 1.0f}, {1.0f, 0.82f, 0.16f, 1.0f}},
};

// A crate on the ground plane: the body, a lid hinged at its back edge, and the amount
// bubble over it. The root carries the tap box, the falling body and the bonus.
Other::Bonus& BuildCrate(engine::World& world, int index, const CrateKind& kind, UiScripts::BonusPanels& panels) {
    engine::GameObject& root = world.CreateObject(std::string(kFallingBonusPath) + std::to_string(index));
    root.SetActive(false); // shown by the schedule
    auto& box = root.AddComponent<engine::BoxCollider>();
    // The box is 1.4 high and centred at 0.7, so its underside is at the root's own height. A
    // crate at rest on the ground slab, whose top is at 0, therefore has its root at about y 0.
    box.size = {1.9f, 1.4f, 1.9f};
    box.center = {0.0f, 0.7f, 0.0f};
    root.AddComponent<engine::Rigidbody>();
    auto& bonus = root.AddComponent<Other::Bonus>();
    bonus.bonusName = kind.bonusName;
    bonus.screen = &panels;
    bonus.reportBonusDisplayed = scenes::analytics_wiring::BonusDisplayedReport();
    // The sound manager is looked up when the crate lands, not while the scene is built, so the
    // build order of the two does not matter. Without one the landing is silent.
    bonus.onLanded = [] {
        if (SoundManager::Instance != nullptr) {
            SoundManager::Instance->PlayBonusLandingSound();
        }
    };

    // Centred at 0.6 with a height of 1.2, the body reaches from 0 to 1.2, which is where the
    // lid's hinge sits.
    Look(Child(world, root, "Body", {0.0f, 0.6f, 0.0f}, {1.8f, 1.2f, 1.8f}), engine::MeshKind::Box, kind.body);
    // Bands round the body, so that it reads as a crate.
    for (float y : {0.25f, 0.95f}) {
        // The bands are 1.85 wide against the body's 1.8, so they stand out by 0.025 on each side
        // and do not share a face with it, which would flicker.
        Look(Child(world, root, "Band", {0.0f, y, 0.0f}, {1.85f, 0.12f, 1.85f}), engine::MeshKind::Box, kind.lid);
    }
    // The hinge is an empty pivot near the back edge. The board is pushed forward by the same
    // 0.93, which puts it back over the middle of the body (-0.93 + 0.93 = 0), so turning the
    // hinge swings the lid up from behind instead of spinning it about its centre.
    engine::GameObject& hinge = Child(world, root, "Lid", {0.0f, 1.2f, -0.93f});
    Look(Child(world, hinge, "Board", {0.0f, 0.08f, 0.93f}, {1.9f, 0.16f, 1.9f}), engine::MeshKind::Box, kind.lid);
    // The script gets the hinge and not the board; turning the board itself would lose the pivot.
    bonus.Door = &hinge;

    // Two nested objects give the bonus two separate handles: the outer one as an object to
    // switch, the inner one as a transform. Moving or scaling the inner one leaves the outer
    // offset of 3 above the crate untouched.
    engine::GameObject& popUp = Child(world, root, "PopUp", {0.0f, 3.0f, 0.0f});
    engine::GameObject& panel = Child(world, popUp, "Panel", glm::vec3(0.0f));
    // The bubble fills z 0.01 to 0.09 and the amount is placed at z -0.1, so the text stays in
    // front of it when seen from the negative z side. Keep that order of depths if either is
    // moved.
    Look(Child(world, panel, "Bubble", {0.0f, 0.0f, 0.05f}, {3.4f, 1.3f, 0.08f}), engine::MeshKind::Box,
         {1.0f, 1.0f, 1.0f, 1.0f}, 0.35f);
    Look(Child(world, panel, "Tail", {0.0f, -0.8f, 0.05f}, {0.4f, 0.4f, 0.08f}), engine::MeshKind::Box,
         {1.0f, 1.0f, 1.0f, 1.0f}, 0.35f);
    bonus.bonusAmount = &WorldText(Child(world, panel, "Amount", {0.0f, 0.0f, -0.1f}), "$0",
                                   {0.1f, 0.55f, 0.15f, 1.0f}, 0.95f);
    bonus.popUp = &popUp;
    bonus.panel = &panel.transform();

    // The dust has no parent on purpose of its life: as a child it would vanish with the crate's
    // root and move or turn with it. The index keeps the names of the dust objects apart.
    auto& dust = Effect(world, nullptr, "BonusDust" + std::to_string(index), engine::ParticleSystem::Shape::Burst,
                        {0.75f, 0.68f, 0.55f, 0.9f});
    dust.count = 22;
    dust.duration = 0.9f;
    dust.spread = 1.8f;
    dust.size = 0.35f;
    dust.gravity = -0.1f;
    bonus.dustParticle = &dust.gameObject();
    return bonus;
}

// A gold balloon that drifts across the site once, high over the landmark.
BonusScript& BuildFlyingBonus(engine::World& world, UiScripts::BonusPanels& panels) {
    // The path runs along its local z, which the screen turns across the view before each
    // flight; the drawn sideways places of its points (local x) move them nearer or
    // further. 0.02 turns the +-400 into +-8 units.
    engine::GameObject& route = world.CreateObject("FlyingBonusPath");
    // Scaling the route scales all its points at once. Heights of 220 to 330 become 4.4 to 6.6
    // units above the route's own position.
    route.transform().SetLocalScale(glm::vec3(0.02f));
    // The start lies at 600 * 0.02 = 12 units, beyond the first point at 9, so the balloon comes
    // in from outside the path.
    engine::GameObject& start = Child(world, route, "Start", {0.0f, 200.0f, 600.0f});

    // The balloon is created beside the route and not under it, since the route's 0.02 scale would
    // shrink it too.
    engine::GameObject& balloon = world.CreateObject(kFlyingBonusPath);
    balloon.SetActive(false);
    balloon.AddComponent<engine::SphereCollider>().radius = 1.1f;
    auto& flying = balloon.AddComponent<BonusScript>();
    flying.startPoint = &start.transform();
    // The balloon hands itself over as the object to control, so the script and the object it
    // shows or hides are the same one.
    flying.parent = &balloon;
    flying.screen = &panels;
    flying.reportBonusDisplayed = scenes::analytics_wiring::BonusDisplayedReport();
    const float along[] = {450.0f, 150.0f, -150.0f, -450.0f};
    const float height[] = {220.0f, 300.0f, 260.0f, 330.0f};
    // The count must match both arrays above. The points are added in order from z 450 down to
    // -450, or 9 to -9 units after scaling, and that order is the order of the path.
    for (int i = 0; i < 4; ++i) {
        flying.path.push_back(
            &Child(world, route, "Point" + std::to_string(i), {0.0f, height[i], along[i]}).transform());
    }
    Look(Child(world, balloon, "Balloon", glm::vec3(0.0f), glm::vec3(1.8f)), engine::MeshKind::Sphere,
         kGold, 0.4f);
    Look(Child(world, balloon, "Basket", {0.0f, -1.4f, 0.0f}, {0.6f, 0.4f, 0.6f}), engine::MeshKind::Box,
         {0.55f, 0.38f, 0.2f, 1.0f});
    WorldText(Child(world, balloon, "Mark", {0.0f, 1.9f, 0.0f}), "$", kGold, 1.0f);
    // The panels get both the flight script and the route, because the route has to be turned and
    // placed before a flight.
    panels.flyingBonus = &flying;
    panels.flyingPath = &route.transform();
    return flying;
}

// The VIP vehicle (a truck, or a ship on a waterside landmark), its platform, its glow
// and the markers that ask for a tap. The building's VIP points give it its paths.
void BuildVipBonus(engine::World& world, UiScripts::GamePlayGui& gui, UiScripts::BonusPanels& panels) {
    // The platform grows from almost flat to a low dais: at a height scale of 0.02 its
    // pad is as tall as the vehicle rises (0.375).
    engine::GameObject& base = world.CreateObject("VipBase");
    base.transform().SetLocalScale({1.0f, Helpers::VipBonusVehicleScript::platformLoweredScale, 1.0f});
    // Works back from the height wanted in the world to the height before scaling: 0.375 / 0.02 =
    // 18.75. Taking both numbers from the vehicle script keeps the pad level with the vehicle if
    // either of them changes.
    const float padHeight = Helpers::VipBonusVehicleScript::riseHeight /
                            Helpers::VipBonusVehicleScript::platformRaisedScale;
    // The pad is lifted by half its height, so its underside stays at the base's origin and a
    // change of the base's height scale moves the top alone. At scale 0.02 the centre is at 0.1875
    // and the top at 0.375.
    Look(Child(world, base, "Pad", {0.0f, padHeight * 0.5f, 0.0f}, {4.2f, padHeight, 7.4f}),
         engine::MeshKind::Cylinder, {0.85f, 0.7f, 0.25f, 1.0f}, 0.05f);
    base.SetActive(false);

    engine::GameObject& vehicleObject = world.CreateObject(kVipVehiclePath);
    vehicleObject.SetActive(false); // woken for the first time by its first call
    // No size is set here, since the right one depends on which body is used; the script holds one
    // size for the truck and one for the ship.
    vehicleObject.AddComponent<engine::BoxCollider>();
    auto& vehicle = vehicleObject.AddComponent<Helpers::VipBonusVehicleScript>();
    // The tap boxes of our bodies (the truck mesh is 2.3 x 2.2 x 6).
    vehicle.colliderTruckScale = {2.6f, 2.6f, 6.4f};
    // The hull is 3.0 wide and, together with the bow, about 8.5 long, which is why this box is
    // wider and longer than the truck's.
    vehicle.colliderShipScale = {3.4f, 3.0f, 9.0f};
    vehicle.vipBaseObject = &base;

    engine::GameObject& truck = Child(world, vehicleObject, "Truck", glm::vec3(0.0f));
    Look(truck, engine::MeshKind::Truck, kVip, 0.1f);
    WorldText(Child(world, truck, "Sign", {0.0f, 3.0f, 0.0f}), "VIP", kGold, 1.0f);
    vehicle.Truck = &truck;

    engine::GameObject& ship = Child(world, vehicleObject, "Ship", glm::vec3(0.0f));
    Look(Child(world, ship, "Hull", {0.0f, 0.6f, 0.0f}, {3.0f, 1.2f, 7.0f}), engine::MeshKind::Box,
         {0.95f, 0.95f, 0.98f, 1.0f});
    Look(Child(world, ship, "Bow", {0.0f, 0.6f, 4.2f}, {1.5f, 1.2f, 1.5f}), engine::MeshKind::Cone,
         {0.95f, 0.95f, 0.98f, 1.0f});
    Look(Child(world, ship, "Cabin", {0.0f, 1.8f, -1.0f}, {2.2f, 1.2f, 3.0f}), engine::MeshKind::Box, kVip);
    WorldText(Child(world, ship, "Sign", {0.0f, 3.4f, 0.0f}), "VIP", kGold, 1.0f);
    // The truck is left on and the ship off, so one body shows by default and the two never start
    // out drawn inside each other.
    ship.SetActive(false);
    vehicle.Ship = &ship;

    // Unlike the crates' dust, the glow and the wake are children of the vehicle, so they travel
    // with it and disappear when it is switched off.
    auto& glow = Effect(world, &vehicleObject, "VipEffect", engine::ParticleSystem::Shape::Glow, kGold);
    glow.count = 16;
    glow.spread = 3.5f;
    glow.size = 0.4f;
    glow.loop = true;
    vehicle.vipEffect = &glow.gameObject();
    auto& wake = Effect(world, &vehicleObject, "Splash", engine::ParticleSystem::Shape::Trail,
                        {0.85f, 0.95f, 1.0f, 0.8f});
    vehicle.vipShipSplashEffect = &wake.gameObject();

    // Four cones round the vehicle and a bouncing call to tap.
    const glm::vec3 cones[] = {{-2.2f, 0.0f, -3.4f}, {2.2f, 0.0f, -3.4f}, {-2.2f, 0.0f, 3.4f}, {2.2f, 0.0f, 3.4f}};
    // The cones fill entries 0 to 3 of conesArrow and the tap mark becomes entry 4. They share one
    // list and start hidden, so the script can treat the markers as one group.
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& cone = Child(world, vehicleObject, "Cone" + std::to_string(i), cones[i],
                                         {0.5f, 0.9f, 0.5f});
        Look(cone, engine::MeshKind::Cone, {1.0f, 0.45f, 0.1f, 1.0f}, 0.2f);
        cone.SetActive(false);
        vehicle.conesArrow.push_back(&cone);
    }
    engine::GameObject& arrow = Child(world, vehicleObject, "TapMark", {0.0f, 4.3f, 0.0f});
    WorldText(arrow, "TAP!", {1.0f, 1.0f, 1.0f, 1.0f}, 0.8f);
    arrow.SetActive(false);
    vehicle.conesArrow.push_back(&arrow);
    // Comes after the bodies, effects and markers have been assigned, so that the script has its
    // parts when it is told to stand down.
    vehicle.VehicleActive(false);

    // The service has an object of its own because the vehicle's object starts inactive, and a
    // component on it would sleep along with it.
    auto& services = world.CreateObject("BonusVip");
    auto& vip = services.AddComponent<VorlanSdk::Scripts::BonusVip>();
    vip.vipVehicleScript = &vehicle;
    vip.vipBaseObject = &base;
    vip.screen = &panels;
    vip.reportBonusDisplayed = scenes::analytics_wiring::BonusDisplayedReport();

    // The game manager is looked up at each question. With no manager the answer is false, so the
    // building counts as unfinished.
    vehicle.isBuildingComplete = [] {
        const auto* gm = Managers::GameManager::Instance;
        return gm != nullptr && gm->IsBuildingCompleted();
    };
    // Captures the HUD by reference and reads the field at each call; a copied value would stay as
    // it was at build time. The HUD must outlive the vehicle.
    vehicle.isStackEmpty = [&gui] { return gui.IsStackEmpty; };
    // A tap goes to the VIP service instead of opening the window directly, so the service stays
    // in charge of the visit. Its GiveVipReward is what the video button in the window later
    // calls.
    vehicle.showVipBonusPanel = [&vip] { vip.OnVehicleTapped(); };
    vehicle.reportBonusDisplayed = scenes::analytics_wiring::BonusDisplayedReport();
    // The count is kept in the session of this world, so the capture is the world and not a
    // session object found at build time.
    vehicle.onLeftUntapped = [&world] { Other::BonusSession::Of(world).lost += 1; };
}

// A reward button of a bonus panel, registered with the ad pacing (in its own place of
// the list when a setting can switch it off).
RewardButton& VideoButton(engine::World& world, UiScripts::GamePlayGui& gui, engine::GameObject& window,
                          RewardType type, float y, const std::string& caption, std::function<void()> grant,
                          RewardReceiver* RVListManager::*optional = nullptr) {
    // The button is made without a click action, because WireRewardButton below takes the grant
    // and ties it to the video. A click action given here would be a second path beside it.
    auto& button = MakeButton(world, window, "VideoButton", {620.0f, 140.0f}, {0.0f, y}, kVideo, nullptr);
    if (!caption.empty()) {
        Label(world, button.gameObject(), "Text", caption, 54);
    }
    return scenes::WireRewardButton(gui, button, type, std::move(grant), false, optional);
}

// ClosablePanel is placed on the backdrop because that is the object shown and hidden as the
// panel; the window is just its content. It holds the same button, so the panel knows its own way
// out.
engine::Button& CloseButton(engine::World& world, engine::GameObject& window, const std::string& name,
                            const std::string& caption, float y, const glm::vec4& color,
                            std::function<void()> onClick, engine::GameObject& backdrop) {
    auto& close = MakeButton(world, window, name, {460.0f, 120.0f}, {0.0f, y}, color, std::move(onClick));
    Label(world, close.gameObject(), "Text", caption, 50);
    backdrop.AddComponent<UiScripts::ClosablePanel>().closeButton = &close;
    return close;
}

struct TimedKind {
    const char* buttonName;
    const char* panelName;
    const char* mark;
    const char* caption;
    const char* title;
    const char* text;
    glm::vec4 color;
    RewardType reward;
};
// Row i belongs with entry i of the five arrays in BuildTimedBonuses: buttons, panels, open, give
// and list slots. Reordering one without the others would pay a different bonus from the one
// advertised. The factors and seconds in the texts are wording; editing them does not change the
// bonus itself.
const TimedKind kTimed[] = {
    {"SpeedButton", "SpeedBonusPanel", ">>", "SPEED", "DOUBLE SPEED", "Workers walk twice as fast\nfor 30 seconds",
     {0.25f, 0.78f, 0.35f, 1.0f}, RewardType::bonusTimedSpeed},
    {"GoldenButton", "GoldenBonusPanel", "$$", "GOLDEN", "GOLDEN BRICKS", "Every brick pays five times\nfor 30 seconds",
     {1.0f, 0.82f, 0.16f, 1.0f}, RewardType::bonusGoldenBricks},
    {"TeamButton", "TeamBonusPanel", "+1", "SUPER", "SUPER WORKER", "A golden worker throws bricks\nfor 15 seconds",
     {0.95f, 0.55f, 0.15f, 1.0f}, RewardType::bonusTeam},
};

// Builds the three timed bonuses from one loop over kTimed. Pointers to slots and pointers to
// members stand in for the parts that differ, so each pass fills its own fields of BonusPanels and
// binds its own pair of methods: one opens the window, the other gives the reward after the video.
void BuildTimedBonuses(engine::World& world, UiScripts::GamePlayGui& gui, UiScripts::BonusPanels& panels) {
    engine::GameObject& root = gui.gameObject();
    // The buttons come out one at a time on the right edge, level with the side column.
    auto& holder = world.CreateObject("TimedBonus", &root);
    Rect(holder, {1.0f, 0.5f}, {1.0f, 0.5f}, {170.0f, 170.0f}, {-105.0f, 330.0f});
    // These are addresses of the panels' pointer fields, so writing through entry i sets the field
    // itself.
    engine::GameObject** buttons[] = {&panels.speedBoosterButton, &panels.goldenBrickButton,
                                      &panels.superEmployeeButton};
    engine::GameObject** panelSlots[] = {&panels.speedBoosterPanel, &panels.goldenBrickPanel,
                                         &panels.superEmployeePanel};
    void (UiScripts::BonusPanels::*open[])() = {&UiScripts::BonusPanels::OnSpeedBoosterButtonClick,
                                                &UiScripts::BonusPanels::OnGoldenBrickButtonClick,
                                                &UiScripts::BonusPanels::OnSuperEmployeeButtonClick};
    void (UiScripts::BonusPanels::*give[])() = {&UiScripts::BonusPanels::GiveSpeedBoosterReward,
                                                &UiScripts::BonusPanels::GiveGoldenBrickReward,
                                                &UiScripts::BonusPanels::GiveSuperEmployeeReward};
    RewardReceiver* RVListManager::*listSlots[] = {&RVListManager::btnBonusSpeed, &RVListManager::btnBonusGolden,
                                                   &RVListManager::btnBonusTeam};
    for (int i = 0; i < 3; ++i) {
        const TimedKind& kind = kTimed[i];
        // Copied into a local so that the callback can capture the method pointer by value; the
        // array and the loop index are gone by the time of a click.
        auto opener = open[i];
        auto& button = MakeButton(world, holder, kind.buttonName, {150.0f, 150.0f}, {0.0f, 0.0f}, kind.color,
                                  [&panels, opener] { (panels.*opener)(); });
        auto& ringBox = Panel(world, button.gameObject(), "Ring", {170.0f, 170.0f}, {0.0f, 0.0f},
                              {1.0f, 1.0f, 1.0f, 0.55f});
        ringBox.type = engine::Image::Type::Filled;
        ringBox.fillMethod = engine::Image::FillMethod::Radial360;
        // The ring is 170 wide over a button of 150, so it would take the button's taps if it
        // could be hit.
        ringBox.raycastTarget = false;
        Label(world, button.gameObject(), "Mark", kind.mark, 56, {150.0f, 90.0f}, {0.0f, 20.0f}, kDark);
        Label(world, button.gameObject(), "Label", kind.caption, 30, {150.0f, 50.0f}, {0.0f, -45.0f}, kDark);
        // Hidden first: the countdown starts each time the button is shown.
        button.gameObject().SetActive(false);
        auto& countdown = button.gameObject().AddComponent<UiScripts::ButtonScript>();
        countdown.ring = &ringBox;
        // Passes on whether the button was still out when its time ended, and leaves the response
        // to the panels.
        countdown.onElapsed = [&panels](bool stillOut) { panels.OnTimedButtonElapsed(stillOut); };
        *buttons[i] = &button.gameObject();

        // The window hangs under the HUD root and not under the holder, which is a box of 170 by
        // 170 at the right edge.
        const Modal modal = Window(world, root, kind.panelName, {860.0f, 820.0f}, kind.title);
        auto& window = modal.window;
        auto& icon = Panel(world, window, "Icon", {170.0f, 170.0f}, {0.0f, 140.0f}, kind.color);
        Label(world, icon.gameObject(), "Mark", kind.mark, 70, kDark);
        Label(world, window, "Text", kind.text, 44, {780.0f, 130.0f}, {0.0f, -10.0f});
        auto giver = give[i];
        VideoButton(world, gui, window, kind.reward, -170.0f, "WATCH VIDEO", [&panels, giver] { (panels.*giver)(); },
                    listSlots[i]);
        // The three windows share one hide method, so closing needs no index.
        CloseButton(world, window, "CloseButton", "NO THANKS", -310.0f, kGrey,
                    [&panels] { panels.OnHideExtraBoosterButtonClick(); }, modal.backdrop);
        *panelSlots[i] = &modal.backdrop;
        modal.backdrop.SetActive(false);
    }

    // Must follow the loop: the service copies the three button pointers, which are not set until
    // the loop has run.
    auto& services = world.CreateObject("BonusRotatingTimed");
    auto& timed = services.AddComponent<BonusRotatingTimed>();
    timed.speedBoosterButton = panels.speedBoosterButton;
    timed.goldenBrickButton = panels.goldenBrickButton;
    timed.superEmployeeButton = panels.superEmployeeButton;
    // Read from the HUD's own object, so the list manager has to be attached to it before this
    // call to be found.
    timed.rvListManager = gui.gameObject().GetComponent<RVListManager>();
    timed.reportBonusDisplayed = scenes::analytics_wiring::BonusDisplayedReport();
}

void BuildVipPanel(engine::World& world, UiScripts::GamePlayGui& gui, UiScripts::BonusPanels& panels) {
    engine::GameObject& root = gui.gameObject();
    const Modal modal = Window(world, root, "VipBonusPanel", {860.0f, 860.0f}, "VIP VISIT!");
    auto& window = modal.window;
    Label(world, window, "Text", "A VIP guest brings you", 46, {780.0f, 70.0f}, {0.0f, 190.0f});
    // The label is kept in the panels so that the real amount can replace the "$0" when a visit is
    // offered.
    panels.txtVIPBonus = &Label(world, window, "Amount", "$0", 100, {780.0f, 140.0f}, {0.0f, 70.0f}, kGold);
    // The service is looked up when the reward is granted, so this window does not depend on being
    // built after it. If there is none, nothing is paid.
    VideoButton(world, gui, window, RewardType::bonusVIP, -110.0f, "WATCH VIDEO", [] {
        if (auto* vip = VorlanSdk::Scripts::BonusVip::Instance()) {
            vip->GiveVipReward();
        }
    });
    CloseButton(world, window, "CancelButton", "NO THANKS", -280.0f, kGrey, [&panels] { panels.OnVIPCancel(); },
                modal.backdrop);
    panels.pnVIPBonus = &modal.backdrop;
    modal.backdrop.SetActive(false);
}

} // namespace

// Order matters here: the panels component comes first because each builder writes into it, the
// crate count is read after the crates are added, and the holder wakes at the end.
void BuildBonusObjects(engine::World& world, UiScripts::GamePlayGui& gui) {
    engine::GameObject& root = gui.gameObject();

    // The ground the crates land on: a solid slab under the whole site.
    engine::GameObject& ground = world.CreateObject("BonusGround");
    // A slab 1 high centred at -0.5 has its top exactly at y 0.
    ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<engine::BoxCollider>().size = {400.0f, 1.0f, 400.0f};

    auto& holder = world.CreateObject("Bonuses", &root);
    holder.AddComponent<engine::RectTransform>().Stretch();
    holder.SetActive(false); // wakes once its objects are in place
    auto& panels = holder.AddComponent<UiScripts::BonusPanels>();
    panels.gui = &gui;

    // Pushing in loop order keeps a crate's place in the list equal to the number in its name, so
    // ShowBonusObject(1) means FallingBonus1.
    for (int i = 0; i < static_cast<int>(std::size(kCrates)); ++i) {
        panels.inGameBonusObjects.push_back(&BuildCrate(world, i, kCrates[i], panels));
    }
    BuildFlyingBonus(world, panels);
    BuildVipBonus(world, gui, panels);
    BuildTimedBonuses(world, gui, panels);
    BuildVipPanel(world, gui, panels);
    // The HUD's schedule drops the crates in turn and its panel pays them.
    gui.inGameBonusObjectCount = static_cast<int>(panels.inGameBonusObjects.size());
    // The HUD reaches the panels through these two callbacks alone here. They hold a reference to
    // the component on the holder, so the holder must live as long as the HUD may call them.
    gui.showBonusObject = [&panels](int index) { panels.ShowBonusObject(index); };
    gui.setBonusLocation = [&panels](engine::Transform* target) { panels.SetBonusLocation(target); };
    holder.SetActive(true);
}
