/*
 * Builds the game screen's overlay as a tree of objects under one root and hands the parts to
 * GamePlayGui, which keeps pointers to the texts, buttons and panels it drives. BuildGameplayHud
 * runs the builders in a fixed order: later ones read pointers that earlier ones stored, and the
 * effects and the landscape layout look finished controls up by path. The root stays inactive
 * until the end, so its components wake with their references set. Button presses go back to
 * GamePlayGui through lambdas that hold it by reference. Positions are in reference pixels, first
 * for a portrait canvas 1080 wide, then a second set for landscape.
 */
#include "scenes/GameplayHud.h"

#include "ads/AdsIntegration.h"
#include "ads/RVListManager.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "rewards/RewardType.h"
#include "scenes/AdsWiring.h"
#include "scenes/HudEffects.h"
#include "scenes/HudWidgets.h"
#include "scenes/RewardWiring.h"
#include "scenes/SettingsScreen.h"
#include "scenes/StartupConfig.h"
#include "ui/ClosablePanel.h"
#include "ui/CoinMovement.h"
#include "ui/CoinsMove.h"
#include "ui/CounterPulse.h"
#include "ui/DisabledTint.h"
#include "ui/GamePlayGui.h"
#include "ui/HudKeys.h"
#include "ui/HudLayout.h"
#include "ui/TextMovement.h"

using namespace hud_widgets;

namespace {

const glm::vec4 kBarColor{0.07f, 0.09f, 0.17f, 0.82f};
const glm::vec4 kFrameColor{0.0f, 0.0f, 0.0f, 0.38f};

// Gem price of the gem choice on the level-up panel.
constexpr int kGemsForLevelUpBonus = 10;
// Number of burst objects made up front and listed in gui.coinParticle; each starts inactive.
constexpr int kCoinBursts = 3;

// A coin: a gold square marked "$".
void CoinIcon(engine::World& world, engine::GameObject& parent, const std::string& name, float size,
              glm::vec2 position) {
    // The mark scales with the square: a coin of size 96 gets font size 67, since 67.2 is cut to
    // an integer.
    auto& coin = Panel(world, parent, name, glm::vec2(size), position, kGold);
    Label(world, coin.gameObject(), "Mark", "$", static_cast<int>(size * 0.7f), kDark);
}

// A gem: a square turned on its corner.
void GemIcon(engine::World& world, engine::GameObject& parent, const std::string& name, float size,
             glm::vec2 position) {
    // The side is shortened because the turned square is measured across its diagonal: for size 96
    // the side is about 69 and the diagonal about 98, so a gem looks as wide as a coin of the same
    // size.
    auto& gem = Panel(world, parent, name, glm::vec2(size * 0.72f), position, kGem);
    gem.transform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
}

// Makes the money counter on the left and the gem counter on the right of a bar along the top
// edge. Besides the two texts it stores the counters' own objects in gui, which BuildMoveAbleIcons
// later dereferences as flight targets, so this must run first.
void BuildCounters(engine::World& world, engine::GameObject& root, UiScripts::GamePlayGui& gui) {
    auto& bar = world.CreateObject("TopBar", &root);
    // The anchors span the parent's width, so the zero in the size means no extra width. The bar
    // is 170 high with its centre 85 below the top edge, which puts it flush with that edge.
    Rect(bar, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 170.0f}, {0.0f, -85.0f});
    bar.AddComponent<engine::Image>().color = kBarColor;

    auto& money = world.CreateObject("MoneyCounter", &bar);
    Rect(money, {0.0f, 0.5f}, {0.0f, 0.5f}, {520.0f, 120.0f}, {290.0f, 0.0f});
    money.AddComponent<engine::Image>().color = kFrameColor;
    CoinIcon(world, money, "Icon", 96.0f, {-196.0f, 0.0f});
    auto& moneyText = Label(world, money, "Text", "0", 76, {380.0f, 110.0f}, {60.0f, 0.0f});
    // Left alignment keeps the first digit beside the icon while the number grows to the right.
    moneyText.alignment = engine::TextAnchor::MiddleLeft;
    gui.totalMoney = &moneyText;
    gui.totalMoneyParent = &money;
    money.AddComponent<UiScripts::CounterPulse>();

    auto& gems = world.CreateObject("GemCounter", &bar);
    Rect(gems, {1.0f, 0.5f}, {1.0f, 0.5f}, {340.0f, 120.0f}, {-210.0f, 0.0f});
    gems.AddComponent<engine::Image>().color = kFrameColor;
    GemIcon(world, gems, "Icon", 96.0f, {-106.0f, 0.0f});
    auto& gemText = Label(world, gems, "Text", "0", 76, {210.0f, 110.0f}, {50.0f, 0.0f});
    gemText.alignment = engine::TextAnchor::MiddleLeft;
    gui.totalDiamondsText = &gemText;
    gui.totalGemParent = &gems;
    gems.AddComponent<UiScripts::CounterPulse>();
}

// Makes the level bar and the LEVEL UP! button that takes its place near the top centre. The
// button starts hidden and the bar starts empty; gui holds both objects so that it can swap them.
void BuildLevelBar(engine::World& world, engine::GameObject& root, UiScripts::GamePlayGui& gui) {
    auto& bar = world.CreateObject("LevelBar", &root);
    Rect(bar, {0.5f, 1.0f}, {0.5f, 1.0f}, {720.0f, 84.0f}, {0.0f, -240.0f});
    auto& track = bar.AddComponent<engine::Image>();
    track.color = kBarColor;
    track.raycastTarget = false;
    auto& fill = world.CreateObject("Fill", &bar);
    // Stretched over the bar, a negative size is an inset: 720 by 84 less 16 each way gives a fill
    // of 704 by 68, with an 8 pixel rim all round.
    Rect(fill, glm::vec2(0.0f), glm::vec2(1.0f), {-16.0f, -16.0f});
    auto& fillImage = fill.AddComponent<engine::Image>();
    fillImage.type = engine::Image::Type::Filled;
    fillImage.fillMethod = engine::Image::FillMethod::Horizontal;
    fillImage.color = {0.32f, 0.86f, 0.36f, 1.0f};
    fillImage.raycastTarget = false;
    fillImage.SetFillAmount(0.0f);
    gui.levelSliderImage = &fillImage;
    gui.levelBar = &bar;
    gui.levelUpText = &Label(world, bar, "LevelText", "Lvl 0", 50);

    auto& button = MakeButton(world, root, "LevelUpButton", {600.0f, 120.0f}, {0.0f, 0.0f},
                              {1.0f, 0.56f, 0.1f, 1.0f}, [&gui] { gui.OnLevelUpButtonClick(); });
    // MakeButton anchors to the parent's centre, so the button is anchored again to the top centre
    // before it gets its real position. The component can be dereferenced unchecked because
    // MakeButton adds it through Box.
    auto& rect = *button.gameObject().GetComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0.5f, 1.0f};
    rect.SetAnchoredPosition({0.0f, -250.0f});
    Label(world, button.gameObject(), "Text", "LEVEL UP!", 66);
    button.gameObject().SetActive(false);
    gui.levelUpButton = &button.gameObject();
}

// What differs between the three upgrade buttons; x is the offset from the middle of the bottom
// panel.
struct UpgradeLook {
    const char* name;
    const char* title;
    const char* mark;
    glm::vec4 color;
    glm::vec4 iconColor;
    float x;
};

// Makes one upgrade button with its icon, level, title and price. The level and price parameters
// are references to the caller's pointers, so the new texts land directly in the fields of gui
// that are passed in, while the button itself is returned.
engine::Button& BuildUpgradeButton(engine::World& world, engine::GameObject& panel, const UpgradeLook& look,
                                   std::function<void()> onClick, engine::Text*& level,
                                   engine::Text*& price) {
    auto& button =
        MakeButton(world, panel, look.name, {330.0f, 300.0f}, {look.x, 0.0f}, look.color, std::move(onClick));
    auto& o = button.gameObject();
    auto& icon = Panel(world, o, "Icon", {112.0f, 112.0f}, {-82.0f, 72.0f}, look.iconColor);
    Label(world, icon.gameObject(), "Mark", look.mark, 64, kDark);
    level = &Label(world, o, "Level", "lvl. 1", 40, {150.0f, 60.0f}, {70.0f, 96.0f});
    Label(world, o, "Title", look.title, 42, {310.0f, 56.0f}, {0.0f, -14.0f});
    Panel(world, o, "PriceFrame", {300.0f, 88.0f}, {0.0f, -98.0f}, {0.0f, 0.0f, 0.0f, 0.35f});
    price = &Label(world, o, "Price", "0", 60, {300.0f, 88.0f}, {0.0f, -98.0f}, kGold);
    o.AddComponent<UiScripts::DisabledTint>();
    return button;
}

// Makes the row of three upgrade buttons along the bottom edge. BuildQuitPanel copies the button
// pointers stored here, so this has to run before it.
void BuildBottomPanel(engine::World& world, engine::GameObject& root, UiScripts::GamePlayGui& gui) {
    auto& panel = world.CreateObject("BottomPanel", &root);
    Rect(panel, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 350.0f}, {0.0f, 175.0f});
    panel.AddComponent<engine::Image>().color = kBarColor;
    gui.bottomPanel = &panel;

    // Centres 345 apart with buttons 330 wide leave gaps of 15. The whole row is 2 * 345 + 330 =
    // 1020 wide, which fits the 1080 reference pixels of the portrait canvas.
    const UpgradeLook earning{"EarningButton", "EARNING", "$", {0.2f, 0.68f, 0.3f, 1.0f}, kGold, -345.0f};
    const UpgradeLook speed{"SpeedButton", "SPEED", ">>", {0.16f, 0.5f, 0.92f, 1.0f}, kGem, 0.0f};
    const UpgradeLook count{
        "CountButton", "WORKERS", "+1", {0.9f, 0.45f, 0.12f, 1.0f}, {1.0f, 0.9f, 0.75f, 1.0f}, 345.0f};
    gui.employeeEarningButton = &BuildUpgradeButton(
        world, panel, earning, [&gui] { gui.UpdateEmployeeEarning(); }, gui.employeeEarningLevelText,
        gui.employeeEarningPriceText);
    gui.employeeSpeedButton = &BuildUpgradeButton(
        world, panel, speed, [&gui] { gui.UpdateEmployeeSpeed(); }, gui.employeeSpeedLevelText,
        gui.employeeSpeedPriceText);
    gui.employeeCountButton = &BuildUpgradeButton(
        world, panel, count, [&gui] { gui.UpdateEmployeeCount(); }, gui.employeeCountLevelText,
        gui.employeeCountPriceText);
}

// Makes the level-up panel with its three ways to take the reward (video, gems, plain collect) and
// the small notice about missing gems. Both start hidden. HudEffects finds Window, Title,
// RewardLabel, Coin, VideoButton and its Label by these names, so a rename here silently drops the
// matching effect.
void BuildLevelUpPanel(engine::World& world, engine::GameObject& root, UiScripts::GamePlayGui& gui) {
    auto& panel = Backdrop(world, root, "LevelUpPanel", 0.62f);
    auto& window = Panel(world, panel, "Window", {900.0f, 1120.0f}, {0.0f, 40.0f}, kWindow).gameObject();
    Label(world, window, "Title", "LEVEL UP!", 96, {860.0f, 120.0f}, {0.0f, 460.0f}, kGold);
    Label(world, window, "RewardLabel", "Your reward", 44, {860.0f, 60.0f}, {0.0f, 355.0f});
    CoinIcon(world, window, "Coin", 110.0f, {0.0f, 250.0f});
    gui.levelUpEarningAmountText =
        &Label(world, window, "Reward", "$0", 100, {860.0f, 120.0f}, {0.0f, 130.0f});

    // No press handler is given here: the action is passed to WireRewardButton below. A handler
    // set here as well would run on the press itself, apart from the reward wiring.
    auto& video = MakeButton(world, window, "VideoButton", {740.0f, 150.0f}, {0.0f, -30.0f},
                             {0.58f, 0.3f, 0.9f, 1.0f}, nullptr);
    Label(world, video.gameObject(), "Label", "WATCH VIDEO  x5", 42, {700.0f, 56.0f}, {0.0f, 34.0f});
    gui.levelUp2XBonusText =
        &Label(world, video.gameObject(), "Amount", "0", 56, {700.0f, 70.0f}, {0.0f, -30.0f});
    // Plays a rewarded video; unavailable (greyed) while none is loaded.
    scenes::WireRewardButton(gui, video, RewardType::DOUBLELEVELUP, [&gui] { gui.OnLevelUpx5ButtonClick(); });
    gui.x5LevelUpButton = &video;

    auto& gems = MakeButton(world, window, "GemButton", {740.0f, 150.0f}, {0.0f, -210.0f},
                            {0.1f, 0.62f, 0.72f, 1.0f}, [&gui] { gui.OnLeveUp5xButtonClick(); });
    Label(world, gems.gameObject(), "Label", "x3 FOR " + std::to_string(kGemsForLevelUpBonus) + " GEMS", 42,
          {700.0f, 56.0f}, {0.0f, 34.0f});
    gui.levelUp5XBonusText =
        &Label(world, gems.gameObject(), "Amount", "0", 56, {700.0f, 70.0f}, {0.0f, -30.0f});
    // The same constant makes the label above, so the price shown and the price gui holds change
    // together.
    gui.gemsNeedToBuyLevelUp5XBonus = kGemsForLevelUpBonus;

    auto& collect = MakeButton(world, window, "CollectButton", {560.0f, 130.0f}, {0.0f, -420.0f},
                               {0.2f, 0.7f, 0.3f, 1.0f}, [&gui] { gui.OnLevelUpCloseButtonClick(); });
    Label(world, collect.gameObject(), "Text", "COLLECT", 60);
    // COLLECT is also registered as the panel's close button, so closing by that route uses the
    // button that collects the reward.
    panel.AddComponent<UiScripts::ClosablePanel>().closeButton = &collect;
    panel.SetActive(false);
    gui.levelUpPanel = &panel;

    // Over the level-up panel, which stays open behind it.
    auto& noGems = Backdrop(world, root, "NoGemsPanel", 0.45f);
    auto& box = Panel(world, noGems, "Window", {780.0f, 480.0f}, {0.0f, 0.0f}, kWindow).gameObject();
    GemIcon(world, box, "Gem", 100.0f, {0.0f, 150.0f});
    Label(world, box, "Text", "Not enough gems!", 60, {740.0f, 90.0f}, {0.0f, 30.0f});
    // The capture refers to the panel object itself, not to the local name, so it stays valid
    // after this function returns. The button is a descendant of the panel it hides.
    auto& close = MakeButton(world, box, "CloseButton", {360.0f, 120.0f}, {0.0f, -150.0f},
                             {0.85f, 0.3f, 0.25f, 1.0f}, [&noGems] { noGems.SetActive(false); });
    Label(world, close.gameObject(), "Text", "OK", 60);
    noGems.AddComponent<UiScripts::ClosablePanel>().closeButton = &close;
    noGems.SetActive(false);
    gui.pnNoGems = &noGems;
}

// Over everything: the landmark's asset could not be loaded.
void BuildLoadErrorPanel(engine::World& world, engine::GameObject& root, UiScripts::GamePlayGui& gui) {
    // Unlike the other panels here it gets no button and no ClosablePanel: once shown, it offers
    // the player no way to dismiss it.
    auto& panel = Backdrop(world, root, "LoadErrorPanel", 0.7f);
    auto& box = Panel(world, panel, "Window", {980.0f, 640.0f}, {0.0f, 0.0f}, kWindow).gameObject();
    Label(world, box, "Title", "This landmark could not be loaded", 52, {940.0f, 90.0f}, {0.0f, 220.0f},
          kGold);
    // Four empty lines for the error text, at heights 100, 30, -40 and -110. Each is 60 high, so
    // 10 pixels separate them. A longer message has to be fitted into these lines by whoever fills
    // them.
    for (int i = 0; i < 4; ++i) {
        gui.loadErrorLines.push_back(&Label(world, box, "Line" + std::to_string(i), "", 34, {940.0f, 60.0f},
                                            {0.0f, 100.0f - 70.0f * static_cast<float>(i)}));
    }
    Label(world, box, "Hint", "Its file is damaged: reinstall the game.", 36, {940.0f, 60.0f},
          {0.0f, -240.0f});
    panel.SetActive(false);
    gui.pnLoadError = &panel;
}

// Under the level bar, over the play: saves are failing (disk full, folder not writable).
void BuildSaveProblemBanner(engine::World& world, engine::GameObject& root, UiScripts::GamePlayGui& gui) {
    auto& banner = world.CreateObject("SaveProblemBanner", &root);
    // Spans the full width and covers 290 to 400 pixels below the top edge, while the level bar
    // ends at 282.
    Rect(banner, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 110.0f}, {0.0f, -345.0f});
    auto& strip = banner.AddComponent<engine::Image>();
    strip.color = {0.75f, 0.12f, 0.1f, 0.92f};
    // The strip takes no taps, so play under it goes on.
    strip.raycastTarget = false;
    gui.saveProblemText = &Label(world, banner, "Text", "", 38, {1040.0f, 100.0f}, {0.0f, 0.0f});
    banner.SetActive(false);
    gui.saveProblemBanner = &banner;
}

// Esc with no panel open asks before the game ends; Esc again, or the second
// button, keeps playing. The desktop keys live on the HUD root.
void BuildQuitPanel(engine::World& world, engine::GameObject& root, UiScripts::GamePlayGui& gui) {
    auto& panel = Backdrop(world, root, "QuitPanel", 0.6f);
    auto& box = Panel(world, panel, "Window", {860.0f, 560.0f}, {0.0f, 0.0f}, kWindow).gameObject();
    Label(world, box, "Title", "Quit the game?", 76, {820.0f, 110.0f}, {0.0f, 170.0f}, kGold);
    // Kept in gui because the sentence is only the starting text and may have to change when
    // saving fails.
    gui.quitSaveText =
        &Label(world, box, "Text", "Your progress is saved.", 44, {820.0f, 70.0f}, {0.0f, 60.0f});
    auto& quit = MakeButton(world, box, "QuitButton", {360.0f, 130.0f}, {-200.0f, -140.0f},
                            {0.85f, 0.3f, 0.25f, 1.0f}, [&world] { world.RequestQuit(); });
    Label(world, quit.gameObject(), "Text", "QUIT", 56);
    auto& stay = MakeButton(world, box, "KeepPlayingButton", {360.0f, 130.0f}, {200.0f, -140.0f},
                            {0.2f, 0.7f, 0.3f, 1.0f}, [&panel] { panel.SetActive(false); });
    Label(world, stay.gameObject(), "Text", "PLAY ON", 56);
    // Closing the panel through its close button means playing on, not quitting.
    panel.AddComponent<UiScripts::ClosablePanel>().closeButton = &stay;
    panel.SetActive(false);

    auto& keys = root.AddComponent<UiScripts::HudKeys>();
    // The pointers are copied now, not looked up at each key press. The upgrade buttons must
    // therefore exist already, and replacing one later would leave the keys with the old one.
    keys.earningButton = gui.employeeEarningButton;
    keys.speedButton = gui.employeeSpeedButton;
    keys.countButton = gui.employeeCountButton;
    keys.quitPanel = &panel;
}

// Coins and gems that fly to their counter after a payout, and the single coins of
// placed items. Reference pixels per second: quick enough to cross the screen well
// within the two seconds a group is shown.
constexpr float kFlightSpeed = 1200.0f;
// Goes to the coin and gem groups as addSpeed; the single item coins pass 0, having no other coin
// in their group.
constexpr float kFlightSpeedStep = 120.0f;
// Size of the fixed set of item coins, and so the number that can be in the air at the same time.
constexpr int kItemCoins = 12;

// Turns a group into a flight towards a counter. The direct children of the group are its flying
// pieces, so they must be created before this call; one added afterwards would not be in the list
// and would not get a CoinsMove.
UiScripts::CoinMovement& Flight(engine::GameObject& group, engine::GameObject& counter, bool gem,
                                float startSpeed, float addSpeed) {
    auto& flight = group.AddComponent<UiScripts::CoinMovement>();
    flight.counter = &counter;
    flight.isGem = gem;
    flight.startSpeed = startSpeed;
    flight.addSpeed = addSpeed;
    for (engine::Transform* child : group.transform().Children()) {
        flight.coins.push_back(&child->gameObject().AddComponent<UiScripts::CoinsMove>());
        // Coins cross the buttons: a tap goes through them.
        for (auto* image : child->gameObject().GetComponentsInChildren<engine::Image>(true)) {
            image->raycastTarget = false;
        }
    }
    return flight;
}

// Makes the flying coins and gems: two groups that are shown as a whole, and a set of single
// coins. It needs the counters that BuildCounters stored in gui, since they are dereferenced here.
void BuildMoveAbleIcons(engine::World& world, engine::GameObject& root, UiScripts::GamePlayGui& gui) {
    auto& coins = world.CreateObject("MoveAbleCoins", &root);
    Rect(coins, {0.5f, 0.5f}, {0.5f, 0.5f}, {400.0f, 200.0f}, {0.0f, 260.0f});
    const glm::vec2 spots[] = {
        {-120.0f, 20.0f}, {-40.0f, -40.0f}, {40.0f, 30.0f}, {120.0f, -20.0f}, {0.0f, 60.0f}};
    for (int i = 0; i < 5; ++i) {
        CoinIcon(world, coins, "Coin" + std::to_string(i), 70.0f, spots[i]);
    }
    Flight(coins, *gui.totalMoneyParent, false, kFlightSpeed, kFlightSpeedStep);
    coins.SetActive(false);
    gui.moveAbleCoins = &coins;

    auto& gems = world.CreateObject("MoveAbleGems", &root);
    Rect(gems, {0.5f, 0.5f}, {0.5f, 0.5f}, {400.0f, 200.0f}, {0.0f, 260.0f});
    for (int i = 0; i < 3; ++i) {
        // The gems borrow the middle three of the five coin spots, indices 1 to 3. More than four
        // gems would read past the end of the array.
        GemIcon(world, gems, "Gem" + std::to_string(i), 80.0f, spots[i + 1]);
    }
    Flight(gems, *gui.totalGemParent, true, kFlightSpeed, kFlightSpeedStep);
    gems.SetActive(false);
    gui.moveAbleGems = &gems;

    auto& items = world.CreateObject("ItemCoins", &root);
    // The holder covers the whole canvas, so an item coin anchored to its centre is measured from
    // the middle of the screen.
    Rect(items, glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.0f), glm::vec2(0.0f));
    // Each item coin is a group of its own with one icon inside, so that it can be started, landed
    // and hidden without touching the others. The outer object carries the CoinMovement and the
    // inner one the CoinsMove.
    for (int i = 0; i < kItemCoins; ++i) {
        auto& one = world.CreateObject("ItemCoin" + std::to_string(i), &items);
        Rect(one, {0.5f, 0.5f}, {0.5f, 0.5f}, {60.0f, 60.0f}, {0.0f, 0.0f});
        CoinIcon(world, one, "Coin", 48.0f, {0.0f, 0.0f});
        auto& flight = Flight(one, *gui.totalMoneyParent, false, kFlightSpeed, 0.0f);
        flight.closeWhenLanded = true;
        gui.itemCoins.push_back(&flight);
        one.SetActive(false);
    }
}

// Effects and floating texts live in the world, over the building.
void BuildWorldEffects(engine::World& world, UiScripts::GamePlayGui& gui) {
    // Created without a parent, so the bursts are placed in world units, 6 above the origin, and
    // do not follow the canvas.
    auto& bursts = world.CreateObject("CoinBursts");
    bursts.transform().SetPosition({0.0f, 6.0f, 0.0f});
    for (int i = 0; i < kCoinBursts; ++i) {
        auto& burst = world.CreateObject("CoinBurst" + std::to_string(i), &bursts);
        auto& particles = burst.AddComponent<engine::ParticleSystem>();
        particles.color = kGold;
        particles.count = 30;
        // Equal to the deactiveTime that HudEffects::AddTo gives each burst. Change both together,
        // or a burst is switched off early or stays active after it has ended.
        particles.duration = 1.0f;
        particles.spread = 2.5f;
        particles.size = 0.25f;
        burst.SetActive(false);
        gui.coinParticle.push_back(&burst);
    }

    // The movement sits on the template's root and the text on a child. Only the template is made
    // here; gui also gets a separate object to hold the pop-ups.
    auto& templ = world.CreateTemplate("TextPopUp");
    templ.AddComponent<TextMovement>();
    auto& label = world.CreateObject("Text", &templ);
    auto& text = label.AddComponent<engine::TextMesh>();
    text.text = "$0";
    text.size = 1.2f; // world units: readable over the building from the game camera
    gui.textPopUpGo = &templ;
    gui.parentTextPopUp = &world.CreateObject("TextPopUps");
}

// On a landscape screen the counters, the level bar and the shop buttons go down a
// column on the left and the upgrades down one on the right, in reference pixels of
// a canvas that then follows the screen's height (1080 high).
constexpr float kLeftColumn = 540.0f;
// ArrangeBetweenColumns uses both widths too, so what lies between the columns follows a change
// here.
constexpr float kRightColumn = 380.0f;

// Gives the HUD's main parts a second placement for landscape. Parts are found by their path under
// the root, so they must be built before this runs.
void ArrangeForLandscape(engine::GameObject& root, engine::Canvas& canvas) {
    using Placement = UiScripts::HudLayout::Placement;
    auto& layout = root.AddComponent<UiScripts::HudLayout>();
    layout.canvas = &canvas;
    // A path that is not found is skipped without a message, so renaming a control in its builder
    // loses its landscape placement unnoticed. A placement lists anchors, size and position in the
    // order Rect takes them.
    auto arrange = [&root, &layout](const char* path, const Placement& p) {
        if (engine::Transform* t = root.transform().Find(path)) {
            if (auto* rect = t->gameObject().GetComponent<engine::RectTransform>()) {
                layout.Arrange(*rect, p);
            }
        }
    };
    constexpr float column = kLeftColumn;
    constexpr float x = column * 0.5f;
    // The bar along the top becomes the left column: full height, 540 wide, with its centre at 270
    // so that it touches the left edge.
    arrange("TopBar", {{0.0f, 0.0f}, {0.0f, 1.0f}, {column, 0.0f}, {x, 0.0f}});
    arrange("TopBar/MoneyCounter", {{0.5f, 1.0f}, {0.5f, 1.0f}, {520.0f, 120.0f}, {0.0f, -100.0f}});
    // The offset of -90 lines up the left edges of both counters: -90 - 170 and 0 - 260 are both
    // -260.
    arrange("TopBar/GemCounter", {{0.5f, 1.0f}, {0.5f, 1.0f}, {340.0f, 120.0f}, {-90.0f, -250.0f}});
    arrange("LevelBar", {{0.0f, 1.0f}, {0.0f, 1.0f}, {520.0f, 84.0f}, {x, -400.0f}});
    arrange("LevelUpButton", {{0.0f, 1.0f}, {0.0f, 1.0f}, {520.0f, 120.0f}, {x, -410.0f}});
    // Moves from the middle of the left edge to the bottom left corner, covering heights 10 to
    // 530.
    arrange("OtherPanel", {{0.0f, 0.0f}, {0.0f, 0.0f}, {170.0f, 520.0f}, {105.0f, 270.0f}});
    constexpr float upgrades = kRightColumn;
    arrange("BottomPanel", {{1.0f, 0.0f}, {1.0f, 1.0f}, {upgrades, 0.0f}, {-upgrades * 0.5f, 0.0f}});
    const char* buttons[] = {"BottomPanel/EarningButton", "BottomPanel/SpeedButton",
                             "BottomPanel/CountButton"};
    for (int i = 0; i < 3; ++i) {
        // Turns the row into a column: y is 345, 0 and -345 for earning, speed and workers. That
        // takes 1020 of the 1080 reference pixels of height.
        const float y = 345.0f * static_cast<float>(1 - i);
        arrange(buttons[i], {glm::vec2(0.5f), glm::vec2(0.5f), {330.0f, 300.0f}, {0.0f, y}});
    }
    // The level bar and the LEVEL UP! button take turns in one place: both are bands;
    // so are the side buttons, so that nothing the player should see lies under them.
    for (const char* band : {"TopBar", "LevelBar", "LevelUpButton", "OtherPanel", "BottomPanel"}) {
        if (engine::Transform* t = root.transform().Find(band)) {
            layout.bands.push_back(&t->gameObject());
        }
    }
}

} // namespace

// Fits a stretched holder between the two columns. On a canvas 1920 wide it becomes 1920 - 920 =
// 1000 wide and its centre moves 80 to the right, so it runs from 540 to 1540, where the right
// column begins. Without a HudLayout on the HUD's object it does nothing.
void ArrangeBetweenColumns(UiScripts::GamePlayGui& gui, engine::RectTransform& stretched) {
    if (auto* layout = gui.gameObject().GetComponent<UiScripts::HudLayout>()) {
        layout->Arrange(stretched, {glm::vec2(0.0f),
                                    glm::vec2(1.0f),
                                    {-(kLeftColumn + kRightColumn), 0.0f},
                                    {0.5f * (kLeftColumn - kRightColumn), 0.0f}});
    }
}

// Runs the builders and returns the component that drives the HUD, already awake. Siblings made
// later lie over earlier ones, so the order of the calls also decides what covers what: panels
// come after the counters, the buttons and the flying coins.
UiScripts::GamePlayGui& BuildGameplayHud(engine::World& world) {
    scenes::EnsureAdsIntegration(world, scenes::StartupConfig{});
    // Built inactive, so that the HUD wakes with its references in place.
    auto& root = world.CreateObject(kGameplayHudRoot);
    root.SetActive(false);
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.sortingOrder = 10;
    // Follows the width: the bottom row of three buttons needs the full 1080
    // reference pixels, and taller phones only add room in the middle.
    canvas.matchWidthOrHeight = 0.0f;
    auto& gui = root.AddComponent<UiScripts::GamePlayGui>();

    BuildCounters(world, root, gui);
    BuildLevelBar(world, root, gui);
    // An empty holder at the left edge; gui.otherPanel passes it on to whatever fills it.
    auto& side = world.CreateObject("OtherPanel", &root);
    Rect(side, {0.0f, 0.5f}, {0.0f, 0.5f}, {170.0f, 700.0f}, {105.0f, 120.0f});
    gui.otherPanel = &side;
    BuildBottomPanel(world, root, gui);
    // Over the counters and the upgrade row they fly across.
    BuildMoveAbleIcons(world, root, gui);
    // Added before BuildLevelUpPanel, which wires the first reward button.
    root.AddComponent<RVListManager>(); // the reward buttons of the screen join it
    BuildLevelUpPanel(world, root, gui);
    BuildLoadErrorPanel(world, root, gui);
    BuildSaveProblemBanner(world, root, gui);
    BuildQuitPanel(world, root, gui);
    BuildWorldEffects(world, gui);
    BuildSettingsScreen(world, root, canvas);
    // Comes after the builders because it reaches the buttons, the level-up panel, the banner and
    // the bursts by path or through gui, and passes over the named controls it does not find.
    scenes::HudEffects::AddTo(world, root, gui);
    ArrangeForLandscape(root, canvas);

    // The last step: anything gui needs on waking must be set above this line.
    root.SetActive(true);
    return gui;
}
