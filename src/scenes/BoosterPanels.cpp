/*
 * Builds the shops, reward windows and edge badges for speed boosters, time warps and the earnings
 * doubler, and hands their labels, prices and images to BoosterManager. A side button opens a shop
 * in the HUD's pop-up slot, an option button passes its index to the manager, and the manager uses
 * that index in lists filled here in the same order. The manager's object stays inactive until
 * everything it points to exists. Build order also sets drawing order: badges first, then shops,
 * then the windows that open over them.
 */
#include "scenes/BoosterPanels.h"

#include "ads/AdsIntegration.h"
#include "ads/RVListManager.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/MeshRenderer.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "rewards/BoosterManager.h"
#include "scenes/AnalyticsWiring.h"
#include "scenes/Footprints.h"
#include "rewards/EarningBoosterTimer.h"
#include "rewards/PermanentEarningBonus.h"
#include "rewards/RewardButton.h"
#include "rewards/TimeJumpScript.h"
#include "scenes/GameplayHud.h"
#include "scenes/HudWidgets.h"
#include "scenes/RewardWiring.h"
#include "ui/BoosterTimeBadge.h"
#include "ui/ClosablePanel.h"
#include "ui/DisabledTint.h"
#include "ui/GamePlayGui.h"
#include "ui/RewardPanel.h"
#include "workers/SuperEmployeeScript.h"

#include <string>

using namespace hud_widgets;

namespace {

const glm::vec4 kOption{0.2f, 0.24f, 0.42f, 1.0f};
const glm::vec4 kBadge{0.07f, 0.09f, 0.17f, 0.9f};
const glm::vec4 kClose{0.85f, 0.3f, 0.25f, 1.0f};
const glm::vec4 kGreen{0.2f, 0.7f, 0.3f, 1.0f};
// Indexed by booster option, so it needs as many entries as the shop loop has passes. Entry 0 also
// serves as the general booster colour for the free option, the badge, the started window and the
// shop button.
const glm::vec4 kBoostColors[] = {
    {0.25f, 0.78f, 0.35f, 1.0f}, {0.2f, 0.55f, 0.95f, 1.0f}, {0.7f, 0.35f, 0.95f, 1.0f}};
const glm::vec4 kWarpColor{0.95f, 0.55f, 0.15f, 1.0f};

// Right-edge badges: local x in place and off-screen.
constexpr float kBadgeInX = -170.0f;
// Measured from the right edge to the middle of a badge 300 wide. At -170 its right side is 20
// inside the edge; at 200 its left side is 50 beyond it, so it is fully out of view.
constexpr float kBadgeOutX = 200.0f;

// The gem is a square turned by 45 degrees, so its diagonal is what shows as its width. With size
// 60 the side is 43.2 and the diagonal about 61, so size is roughly the distance from tip to tip.
void GemMark(engine::World& world, engine::GameObject& parent, float size, glm::vec2 position) {
    auto& gem = Panel(world, parent, "Gem", glm::vec2(size * 0.72f), position, kGem);
    gem.transform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
}

// The price of an option: a gem and its count.
void Price(engine::World& world, engine::GameObject& option, int gems) {
    // The frame is 220 wide and centred at 270, so it ends at 380, inside the 400 that is half of
    // an option's width.
    auto& frame =
        Panel(world, option, "PriceFrame", {220.0f, 110.0f}, {270.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.35f});
    GemMark(world, frame.gameObject(), 60.0f, {-60.0f, 0.0f});
    Label(world, frame.gameObject(), "Price", std::to_string(gems), 60, {120.0f, 100.0f}, {30.0f, 0.0f});
}

// Builds the booster shop and returns its backdrop through the last parameter. The shop is left
// visible; the caller hides it. The loop both draws the options and appends their data to the
// manager, so the lists must be empty beforehand and this must run once per manager.
void BuildBoosterShop(engine::World& world, engine::GameObject& root, UiScripts::GamePlayGui& gui,
                      Managers::BoosterManager& manager, engine::GameObject*& shop) {
    const Modal modal = Window(world, root, "BoosterShopPanel", {900.0f, 1340.0f}, "SPEED BOOSTERS");
    auto& window = modal.window;
    shop = &modal.backdrop;
    Label(world, window, "Hint", "Workers walk faster", 44, {860.0f, 60.0f}, {0.0f, 490.0f});
    // The running boost's countdown, mirrored from the badge while one runs.
    auto& running = Label(world, window, "Running", "", 40, {860.0f, 50.0f}, {0.0f, 440.0f}, kGold);
    // The script sits on the label it writes to. The text starts empty, so no stale countdown
    // shows before a boost runs.
    running.gameObject().AddComponent<UiScripts::RewardPanel>().timerText = &running;
    // The 3 must not exceed the entries of kBoosterOptions or kBoostColors.
    for (int i = 0; i < 3; ++i) {
        const BoosterOption& o = kBoosterOptions[i];
        const std::string factor = "x" + std::to_string(o.factor);
        // Rows are 230 apart and 190 high, which leaves gaps of 40: the centres are 320, 90 and
        // -140, and the free button takes the next place at -370. The callback captures i by
        // value, so each button keeps its own index.
        auto& button = MakeButton(world, window, "Option" + std::to_string(i), {800.0f, 190.0f},
                                  {0.0f, 320.0f - 230.0f * static_cast<float>(i)}, kOption,
                                  [&manager, i] { manager.OnBoosterButtonClick(i); });
        auto& option = button.gameObject();
        auto& icon = Panel(world, option, "Icon", {140.0f, 140.0f}, {-310.0f, 0.0f}, kBoostColors[i]);
        Label(world, icon.gameObject(), "Factor", factor, 64, kDark);
        Label(world, option, "Title", factor + " SPEED", 52, {380.0f, 70.0f}, {-40.0f, 35.0f});
        Label(world, option, "Length", std::to_string(o.minutes) + " minutes", 40, {380.0f, 60.0f},
              {-40.0f, -40.0f});
        Price(world, option, o.gems);
        // These four lists run in parallel and entry i must describe button i, because the click
        // passes on nothing but the index. Skipping or reordering one of the pushes would charge
        // one option's gems for another's boost.
        manager.boosterGemsRequired.push_back(o.gems);
        manager.boosterTime.push_back(o.minutes);
        manager.boosterFactor.push_back(o.factor);
        manager.boosterIcon.push_back(&icon);
    }
    // A short booster for a rewarded video instead of gems.
    auto& free = MakeButton(world, window, "FreeButton", {800.0f, 190.0f}, {0.0f, 320.0f - 230.0f * 3.0f},
                            kOption, nullptr);
    auto& freeIcon = Panel(world, free.gameObject(), "Icon", {140.0f, 140.0f}, {-310.0f, 0.0f}, kBoostColors[0]);
    // The "x2" here and the "1 minute" below are fixed texts, unlike the options above, which take
    // theirs from the table. The free boost itself comes from GetFreeBooster, so keep the wording
    // in step with it.
    Label(world, freeIcon.gameObject(), "Factor", "x2", 64, kDark);
    Label(world, free.gameObject(), "Title", "x2 SPEED", 52, {380.0f, 70.0f}, {-40.0f, 35.0f});
    Label(world, free.gameObject(), "Length", "1 minute", 40, {380.0f, 60.0f}, {-40.0f, -40.0f});
    auto& watch = Panel(world, free.gameObject(), "PriceFrame", {220.0f, 110.0f}, {270.0f, 0.0f},
                        {0.58f, 0.3f, 0.9f, 1.0f});
    Label(world, watch.gameObject(), "Price", "VIDEO", 44);
    // The button was made without a click action; the video and the grant are attached here.
    scenes::WireRewardButton(gui, free, RewardType::FreeBooster, [&manager] { manager.GetFreeBooster(); });
    auto& close = MakeButton(world, window, "CloseButton", {420.0f, 120.0f}, {0.0f, -580.0f}, kClose,
                             [&gui] { gui.HidePopUp(); });
    Label(world, close.gameObject(), "Text", "CLOSE", 56);
    modal.backdrop.AddComponent<UiScripts::ClosablePanel>().closeButton = &close;
}

// Works like the booster shop, with one difference: the payout under each title depends on current
// earnings, so the labels are given to the manager, which refreshes them before the shop opens.
void BuildTimeWarpShop(engine::World& world, engine::GameObject& root, UiScripts::GamePlayGui& gui,
                       Managers::BoosterManager& manager, engine::GameObject*& shop) {
    const Modal modal = Window(world, root, "TimeWarpPanel", {900.0f, 1100.0f}, "TIME WARP");
    auto& window = modal.window;
    shop = &modal.backdrop;
    Label(world, window, "Hint", "Collect hours of earnings now", 44, {860.0f, 60.0f}, {0.0f, 370.0f});
    // Addresses of the manager's three label fields, so the loop can set field i while it builds
    // row i. Their order has to follow kTimeWarpOptions.
    engine::Text** labels[] = {&manager.timeWarp30, &manager.timeWarp60, &manager.timeWarp120};
    for (int i = 0; i < 3; ++i) {
        const TimeWarpOption& o = kTimeWarpOptions[i];
        auto& button = MakeButton(world, window, "Option" + std::to_string(i), {800.0f, 190.0f},
                                  {0.0f, 210.0f - 230.0f * static_cast<float>(i)}, kOption,
                                  [&manager, i] { manager.On_Time_Warp_ButtonClick(i); });
        auto& option = button.gameObject();
        auto& icon = Panel(world, option, "Icon", {140.0f, 140.0f}, {-310.0f, 0.0f}, kWarpColor);
        // Below an hour the icon shows minutes, otherwise whole hours: 30 gives "30m" and 120
        // gives "2h". The division drops the rest, so an option of 90 would read "1h" while its
        // title still says 90 minutes.
        Label(world, icon.gameObject(), "Hours",
              o.minutes < 60 ? std::to_string(o.minutes) + "m" : std::to_string(o.minutes / 60) + "h", 60,
              kDark);
        Label(world, option, "Title", std::to_string(o.minutes) + " MINUTES", 50, {380.0f, 70.0f},
              {-40.0f, 35.0f});
        *labels[i] = &Label(world, option, "Payout", "$0", 48, {380.0f, 60.0f}, {-40.0f, -40.0f}, kGold);
        Price(world, option, o.gems);
        // Prices and lengths are parallel lists read by the index that the option button passes.
        manager.timeWarpGemsRequired.push_back(o.gems);
        manager.jumpTime.push_back(o.minutes);
    }
    auto& close = MakeButton(world, window, "CloseButton", {420.0f, 120.0f}, {0.0f, -460.0f}, kClose,
                             [&gui] { gui.HidePopUp(); });
    Label(world, close.gameObject(), "Text", "CLOSE", 56);
    modal.backdrop.AddComponent<UiScripts::ClosablePanel>().closeButton = &close;
}

// Opened over a shop (or over the wheel), outside the pop-up slot.
void BuildTimeRewardPanel(engine::World& world, engine::GameObject& root, Managers::BoosterManager& manager) {
    const Modal modal = Window(world, root, "TimeRewardPanel", {820.0f, 700.0f}, "TIME WARP");
    auto& window = modal.window;
    Label(world, window, "Text", "You earned", 48, {760.0f, 70.0f}, {0.0f, 120.0f});
    // The manager keeps this label so that it can write the amount earned before the panel is
    // shown.
    manager.timeTextAmount =
        &Label(world, window, "Amount", "$0", 100, {760.0f, 130.0f}, {0.0f, 0.0f}, kGold);
    auto& collect = MakeButton(world, window, "CollectButton", {500.0f, 130.0f}, {0.0f, -220.0f}, kGreen,
                               [&manager] { manager.OnTimeWarpCollectButtonClick(); });
    Label(world, collect.gameObject(), "Text", "COLLECT", 60);
    // COLLECT is registered as the closing button because the window has no other way out, so the
    // earnings are not left behind by a separate close.
    modal.backdrop.AddComponent<UiScripts::ClosablePanel>().closeButton = &collect;
    manager.timeRewardPanel = &modal.backdrop;
    manager.timeRewardPanel->SetActive(false);
}

// The confirmation after a boost begins. It opens and closes through the manager and not through
// the HUD's pop-up slot, which is why OK calls HideBoosterPanel instead of HidePopUp.
void BuildBoosterStartedPanel(engine::World& world, engine::GameObject& root,
                              Managers::BoosterManager& manager) {
    const Modal modal = Window(world, root, "BoosterStartedPanel", {760.0f, 640.0f}, "BOOSTER ON!");
    auto& window = modal.window;
    auto& icon = Panel(world, window, "Icon", {180.0f, 180.0f}, {0.0f, 60.0f}, kBoostColors[0]);
    // The manager holds this image as well as the list of option icons, so the window can be
    // matched to the chosen option.
    manager.iconImage = &icon;
    Label(world, window, "Text", "Workers are faster", 44, {700.0f, 60.0f}, {0.0f, -90.0f});
    auto& ok = MakeButton(world, window, "OkButton", {360.0f, 120.0f}, {0.0f, -210.0f}, kGreen,
                          [&manager] { manager.HideBoosterPanel(); });
    Label(world, ok.gameObject(), "Text", "OK", 60);
    modal.backdrop.AddComponent<UiScripts::ClosablePanel>().closeButton = &ok;
    manager.boosterPanel = &modal.backdrop;
    manager.boosterPanel->SetActive(false);
}

// A right-edge badge with a mark and a countdown label; starts hidden.
engine::GameObject& Badge(engine::World& world, engine::GameObject& root, const std::string& name, float y,
                          const glm::vec4& markColor, engine::Text*& mark) {
    auto& badge = world.CreateObject(name, &root);
    // Anchored to the top right corner, so y counts down from the top: -390 is 390 below it.
    Rect(badge, {1.0f, 1.0f}, {1.0f, 1.0f}, {300.0f, 100.0f}, {kBadgeInX, y});
    auto& image = badge.AddComponent<engine::Image>();
    image.color = kBadge;
    // A badge is for reading, so it lets taps through to whatever lies beneath.
    image.raycastTarget = false;
    auto& markBox = Panel(world, badge, "Mark", {90.0f, 80.0f}, {-95.0f, 0.0f}, markColor);
    // The mark goes back to the caller through the reference parameter. It reads "x2" until the
    // caller or a script replaces it.
    mark = &Label(world, markBox.gameObject(), "Text", "x2", 46, kDark);
    badge.SetActive(false);
    return badge;
}

void BuildBoosterBadge(engine::World& world, engine::GameObject& root, UiScripts::GamePlayGui& gui) {
    // The script is on the holder, which stays active, while the badge below it is switched on and
    // off. On the badge itself the script would stop as soon as it hid it.
    auto& holder = world.CreateObject("BoosterTime", &root);
    auto& area = holder.AddComponent<engine::RectTransform>();
    area.Stretch();
    ArrangeBetweenColumns(gui, area);
    auto& badge = holder.AddComponent<UiScripts::BoosterTimeBadge>();
    engine::Text* mark = nullptr;
    auto& o = Badge(world, holder, "Badge", -390.0f, kBoostColors[0], mark);
    badge.badge = &o;
    badge.factorText = mark;
    badge.timerText = &Label(world, o, "Timer", "", 46, {190.0f, 90.0f}, {45.0f, 0.0f});
    // The HUD and the badge share this one label, so what is written to it is seen by both.
    gui.boosterTimerText = badge.timerText;
    badge.inX = kBadgeInX;
    badge.outX = kBadgeOutX;
}

// Builds the offer button in the side column and the countdown badge at the right edge, and
// returns the script that controls both. The script is on an active holder of its own, so hiding
// the offer or the badge does not put it to sleep.
Helpers::PermanentEarningBonus& BuildDoubler(engine::World& world, engine::GameObject& root,
                                             engine::GameObject& side, UiScripts::GamePlayGui& gui) {
    auto& holder = world.CreateObject("PermanentEarning", &root);
    auto& area = holder.AddComponent<engine::RectTransform>();
    area.Stretch();
    ArrangeBetweenColumns(gui, area);
    auto& bonus = holder.AddComponent<Helpers::PermanentEarningBonus>();

    // The offer: a reward button whose video grants the doubler. The bonus shows the
    // offer only while a video is loaded; the button hides it when the video is used up.
    auto& offer = MakeButton(world, side, "PermanentEarningButton", {150.0f, 150.0f}, {0.0f, -100.0f}, kGold,
                             nullptr);
    offer.gameObject().SetActive(false); // shown by the bonus when due
    scenes::WireRewardButton(gui, offer, RewardType::x2Permanent, [&bonus] { bonus.RewardedToUser(); }, true,
                             &RVListManager::btnx2Permanent);
    // The ad layer is asked at each call, so the answer follows the loading of videos. While there
    // is no ad layer it is false and the offer stays away.
    bonus.isVideoLoaded = [] { return AdsIntegration::Instance != nullptr && AdsIntegration::Instance->rvLoaded; };
    Label(world, offer.gameObject(), "Mark", "$x2", 48, {150.0f, 80.0f}, {0.0f, 22.0f}, kDark);
    bonus.permanentBoosterTimer =
        &Label(world, offer.gameObject(), "Label", "for 5 min", 24, {150.0f, 50.0f}, {0.0f, -45.0f}, kDark);
    bonus.permanentEarningButton = &offer.gameObject();

    engine::Text* mark = nullptr;
    // At -500 this badge is 110 below the booster's at -390. Badges are 100 high, so both can be
    // out together with a gap of 10.
    auto& badge = Badge(world, holder, "Badge", -500.0f, kGold, mark);
    mark->text = "$x2";
    // The countdown has its own object so that the timer can be started and stopped by its active
    // state, apart from the badge around it. It is switched off once the text and timer are set.
    auto& countdown = world.CreateObject("Countdown", &badge);
    Rect(countdown, glm::vec2(0.5f), glm::vec2(0.5f), {190.0f, 90.0f}, {45.0f, 0.0f});
    auto& text = countdown.AddComponent<engine::Text>();
    text.fontSize = 46;
    text.bold = true;
    auto& timer = countdown.AddComponent<Helpers::EarningBoosterTimer>();
    timer.timerText = &text;
    countdown.SetActive(false);
    bonus.timer = &timer;
    bonus.permanentEarningTimerImage = &badge;

    // Two empty markers for the ends of the badge's slide. They have the badge's anchors and
    // height, so their positions can be used for it directly, and they hang under the holder
    // because as children of the badge they would move along with it.
    auto& out = world.CreateObject("BadgeOut", &holder);
    Rect(out, {1.0f, 1.0f}, {1.0f, 1.0f}, glm::vec2(0.0f), {kBadgeOutX, -500.0f});
    auto& in = world.CreateObject("BadgeIn", &holder);
    Rect(in, {1.0f, 1.0f}, {1.0f, 1.0f}, glm::vec2(0.0f), {kBadgeInX, -500.0f});
    bonus.earningOuterTransform = &out.transform();
    bonus.earningInnerTransform = &in.transform();
    return bonus;
}

// A side-column button that opens a shop in the pop-up slot.
void ShopButton(engine::World& world, engine::GameObject& side, const std::string& name, float y,
                const glm::vec4& color, const std::string& mark, const std::string& caption,
                std::function<void()> open) {
    // The callback is moved into the button, which then owns it; whatever it captures must outlive
    // the button.
    auto& button = MakeButton(world, side, name, {150.0f, 150.0f}, {0.0f, y}, color, std::move(open));
    Label(world, button.gameObject(), "Mark", mark, 56, {150.0f, 90.0f}, {0.0f, 20.0f}, kDark);
    Label(world, button.gameObject(), "Label", caption, 30, {150.0f, 50.0f}, {0.0f, -45.0f}, kDark);
    button.gameObject().AddComponent<UiScripts::DisabledTint>();
}

} // namespace

// Creates the manager asleep, then the worker template, badges, shops and windows, and wakes the
// manager last, when its lists and pointers are filled.
void BuildBoosterPanels(engine::World& world, UiScripts::GamePlayGui& gui) {
    engine::GameObject& root = gui.gameObject();
    auto& services = world.CreateObject("BoosterManager");
    services.SetActive(false); // wakes once its labels are in place
    auto& manager = services.AddComponent<Managers::BoosterManager>();
    services.AddComponent<TimeJumpScript>();
    // The super worker: a golden worker, made per unit when a building asks for them.
    auto& super = world.CreateTemplate("SuperEmployee");
    auto& look = super.AddComponent<engine::MeshRenderer>();
    look.mesh = engine::MeshKind::Worker;
    look.color = kGold;
    look.emission = 0.3f;
    super.AddComponent<engine::Animator>();
    auto& thrower = super.AddComponent<Helpers::SuperEmployeeScript>();
    engine::GameObject& hand = world.CreateObject("Hand", &super);
    // The hand is 1.3 up and 0.4 in front of the worker's origin, and bricks leave from there.
    hand.transform().SetLocalPosition({0.0f, 1.3f, 0.4f});
    thrower.brickPosition = &hand.transform();
    scenes::AddFootprints(world, super, scenes::MakeFootprintTemplate(world));
    manager.superEmployee = &super;

    // The badges first, so that the panels are drawn over them.
    BuildBoosterBadge(world, root, gui);
    // If the HUD has no side panel, the buttons go straight under its root, so the shops can still
    // be reached.
    engine::GameObject* side = gui.otherPanel != nullptr ? gui.otherPanel : &root;
    // BuildDoubler runs as an argument, so its badge is created here, ahead of the shops. Moving
    // this line below them would draw the badge over their windows.
    scenes::analytics_wiring::WireBoosters(manager, BuildDoubler(world, root, *side, gui));

    engine::GameObject* boosterShop = nullptr;
    engine::GameObject* warpShop = nullptr;
    BuildBoosterShop(world, root, gui, manager, boosterShop);
    BuildTimeWarpShop(world, root, gui, manager, warpShop);
    // Hidden here and not in the builders, which hand the shops back still visible.
    boosterShop->SetActive(false);
    warpShop->SetActive(false);
    BuildTimeRewardPanel(world, root, manager);
    BuildBoosterStartedPanel(world, root, manager);

    // The pointer is captured by value because the local variable ends with this function, while
    // the shop object it points to lives on. The column places this button at 250, the warp button
    // at 75 and the doubler's offer at -100, in steps of 175.
    ShopButton(world, *side, "BoosterShopButton", 250.0f, kBoostColors[0], ">>", "BOOST",
               [&gui, boosterShop] { gui.ShowPopUp(*boosterShop); });
    ShopButton(world, *side, "TimeWarpButton", 75.0f, kWarpColor, "1h", "WARP", [&gui, &manager, warpShop] {
        // The refresh comes before the shop is shown, so the player sees payouts for the current
        // earnings and not the "$0" or the figures from the last visit.
        manager.RefreshTimeWarpLabels();
        gui.ShowPopUp(*warpShop);
    });
    services.SetActive(true);
}
