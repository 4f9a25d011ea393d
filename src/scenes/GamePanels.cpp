/*
 * Builds the bonus panel, the booster offer and the rating dialogs over the HUD, all hidden at
 * first. Each builder makes a backdrop, a window and its buttons, stores pointers to the parts in
 * the gui or the rating prompt, and leaves showing them to those objects. Presses come back
 * through lambdas that capture the gui or prompt by reference, so both must live as long as the
 * buttons. A choice paid with a video has no press handler of its own: a RewardButton carries its
 * grant function and is entered in the rewarded list.
 */
#include "scenes/GamePanels.h"

#include "ads/RVListManager.h"
#include "ads/SDKBundleManager.h"
#include "engine/BrowserOpener.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "rewards/RewardButton.h"
#include "scenes/GameplayHud.h"
#include "scenes/HudWidgets.h"
#include "ui/ClosablePanel.h"
#include "ui/DisabledTint.h"
#include "ui/GamePlayGui.h"
#include "ui/RateUsScript.h"

#include <string>

using namespace hud_widgets;

namespace {

const glm::vec4 kVideo{0.58f, 0.3f, 0.9f, 1.0f};
const glm::vec4 kGems{0.1f, 0.62f, 0.72f, 1.0f};
const glm::vec4 kGreen{0.2f, 0.7f, 0.3f, 1.0f};
const glm::vec4 kRed{0.85f, 0.3f, 0.25f, 1.0f};
const glm::vec4 kGrey{0.42f, 0.44f, 0.5f, 1.0f};
const glm::vec4 kBoost{0.25f, 0.78f, 0.35f, 1.0f};

// Right-edge offer button: local x in place and off the side.
constexpr float kOfferInX = -110.0f;
// The offer travels 230 units between its two places, from 120 to -110.
constexpr float kOfferOutX = 120.0f;

// Centres a window on the panel and hangs the title from its top edge: for a height of 1120 the
// title sits at y = 560 - 95 = 465. The returned object is the parent for the rest of the content,
// whose positions are therefore relative to the window's centre.
engine::GameObject& Window(engine::World& world, engine::GameObject& panel, glm::vec2 size, const std::string& title) {
    auto& window = Panel(world, panel, "Window", size, {0.0f, 0.0f}, kWindow).gameObject();
    Label(world, window, "Title", title, 80, {size.x - 60.0f, 110.0f}, {0.0f, size.y / 2.0f - 95.0f}, kGold);
    return window;
}

// A wide choice with a caption over an amount.
engine::Button& Choice(engine::World& world, engine::GameObject& window, const std::string& name, float y,
                       const glm::vec4& color, const std::string& caption, engine::Text** amount,
                       std::function<void()> onClick) {
    auto& button = MakeButton(world, window, name, {740.0f, 150.0f}, {0.0f, y}, color, std::move(onClick));
    // `amount` picks the layout. With a pointer, the caption moves up to make room and the pointer
    // receives the text below it, which starts as "0" until the gui writes a value. With null, one
    // larger caption fills the middle.
    if (amount != nullptr) {
        Label(world, button.gameObject(), "Label", caption, 42, {700.0f, 56.0f}, {0.0f, 34.0f});
        *amount = &Label(world, button.gameObject(), "Amount", "0", 56, {700.0f, 70.0f}, {0.0f, -30.0f});
    } else {
        Label(world, button.gameObject(), "Label", caption, 52, {700.0f, 120.0f}, {0.0f, 0.0f});
    }
    button.gameObject().AddComponent<UiScripts::DisabledTint>();
    return button;
}

// A button whose press plays a rewarded video; greyed while none is loaded.
RewardButton& VideoChoice(engine::Button& button, RewardType type, std::function<void()> grant,
                          RVListManager* list) {
    // Starts disabled because no video is known to be loaded when the panel is built.
    button.interactable = false;
    auto& reward = button.gameObject().AddComponent<RewardButton>();
    reward.myRewardType = type;
    reward.myButton = &button;
    reward.grant = std::move(grant);
    if (list != nullptr) {
        // The list holds plain pointers, so a registered button must not be destroyed while the
        // list is still in use. Without a list the button is still set up, just not registered.
        list->myRewardedList.push_back(&reward);
    }
    return reward;
}

void BuildInGameBonusPanel(engine::World& world, engine::GameObject& root, UiScripts::GamePlayGui& gui,
                           RVListManager* list) {
    auto& panel = Backdrop(world, root, "InGameBonusPanel", 0.62f);
    auto& window = Window(world, panel, {900.0f, 1120.0f}, "BONUS!");
    Label(world, window, "RewardLabel", "You found", 44, {860.0f, 60.0f}, {0.0f, 355.0f});
    auto& coin = Panel(world, window, "Coin", glm::vec2(110.0f), {0.0f, 250.0f}, kGold);
    Label(world, coin.gameObject(), "Mark", "$", 77, kDark);
    // The gui keeps pointers to the texts and buttons it has to update, so these widgets must stay
    // alive as long as it uses them.
    gui.inGameBonusAmountText = &Label(world, window, "Amount", "$0", 100, {860.0f, 120.0f}, {0.0f, 130.0f});
    auto& video = Choice(world, window, "VideoButton", -30.0f, kVideo, "WATCH VIDEO  x5",
                         &gui.inGameBonus2XAmountText, nullptr);
    // The reward goes through the grant function rather than the click handler, which is why
    // Choice was given null above.
    VideoChoice(video, RewardType::InGameBonus, [&gui] { gui.OnInGamex5BonusButtonClick(); }, list);
    gui.x5InGameButton = &video;
    // The price is written into the caption once, while the panel is built; a later change of
    // gemsNeedToBuyInGame5XBonus does not reach the label.
    Choice(world, window, "GemButton", -210.0f, kGems,
           "x3 FOR " + std::to_string(gui.gemsNeedToBuyInGame5XBonus) + " GEMS", &gui.inGameBonus5XAmountText,
           [&gui] { gui.OnInGame5xBonusButtonClick(); });
    auto& collect = MakeButton(world, window, "CollectButton", {560.0f, 130.0f}, {0.0f, -420.0f}, kGreen,
                               [&gui] { gui.OnInGameBonusBackButtonClick(); });
    Label(world, collect.gameObject(), "Text", "COLLECT", 60);
    // The collect button doubles as the panel's close button, so both share the one handler,
    // OnInGameBonusBackButtonClick.
    panel.AddComponent<UiScripts::ClosablePanel>().closeButton = &collect;
    panel.SetActive(false);
    gui.inGameBonusPanel = &panel;
}

void BuildBoosterOffer(engine::World& world, engine::GameObject& root, UiScripts::GamePlayGui& gui,
                       RVListManager* list) {
    // Slides in from the right edge now and then, and away after a while.
    auto& holder = world.CreateObject("BoosterOffer", &root);
    auto& area = holder.AddComponent<engine::RectTransform>();
    area.Stretch();
    ArrangeBetweenColumns(gui, area); // in landscape, off the upgrades' column
    auto& button = MakeButton(world, holder, "BoosterOfferButton", {150.0f, 150.0f}, {0.0f, 0.0f}, kBoost,
                              [&gui] { gui.OnShowBoosterButtunClick(); });
    auto& rect = *button.gameObject().GetComponent<engine::RectTransform>();
    // Both anchors sit in the top right corner, so x is measured from the right edge and y
    // downwards from the top, whatever the screen size.
    rect.anchorMin = rect.anchorMax = {1.0f, 1.0f};
    rect.SetAnchoredPosition({kOfferOutX, -950.0f}); // under the wheel's button
    Label(world, button.gameObject(), "Mark", "x2", 56, {150.0f, 90.0f}, {0.0f, 20.0f}, kDark);
    Label(world, button.gameObject(), "Label", "1 MIN", 30, {150.0f, 50.0f}, {0.0f, -45.0f}, kDark);
    // Hidden at its outer position; the gui receives the object together with both x values, so it
    // can slide the button in and out.
    button.gameObject().SetActive(false);
    gui.boosterButton = &button.gameObject();
    gui.boosterButtonInX = kOfferInX;
    gui.boosterButtonOutX = kOfferOutX;

    auto& panel = Backdrop(world, root, "BoosterOfferPanel", 0.62f);
    auto& window = Window(world, panel, {900.0f, 1000.0f}, "SPEED x2");
    Label(world, window, "Text", "Workers run twice as fast", 44, {860.0f, 60.0f}, {0.0f, 300.0f});
    Label(world, window, "Length", "for 1 minute", 44, {860.0f, 60.0f}, {0.0f, 235.0f});
    // The free and the video button take the same spot, y = 60. The gui gets both objects below so
    // that it can show one in place of the other; either way the booster starts through
    // Freex2_BoosterButton.
    auto& free = Choice(world, window, "FreeButton", 60.0f, kGreen, "FREE!", nullptr,
                        [&gui] { gui.Freex2_BoosterButton(); });
    auto& video = Choice(world, window, "VideoButton", 60.0f, kVideo, "WATCH VIDEO", nullptr, nullptr);
    VideoChoice(video, RewardType::BOOST1MIN, [&gui] { gui.Freex2_BoosterButton(); }, list);
    // The price in the caption comes from the gui's own constant, so changing it there changes the
    // label too.
    Choice(world, window, "GemButton", -130.0f, kGems,
           "FOR " + std::to_string(UiScripts::GamePlayGui::boosterOfferGems) + " GEMS", nullptr,
           [&gui] { gui.btnShowBoosterWithGems(); });
    auto& close = MakeButton(world, window, "CloseButton", {420.0f, 120.0f}, {0.0f, -380.0f}, kRed,
                             [&gui] { gui.OnHideBoosterPanel(); });
    Label(world, close.gameObject(), "Text", "CLOSE", 56);
    panel.AddComponent<UiScripts::ClosablePanel>().closeButton = &close;
    panel.SetActive(false);
    gui.boosterPanel = &panel;
    gui.freeBoosterButton = &free.gameObject();
    gui.videoBaseBoosterButton = &video.gameObject();
}

// Draws one of five stars from two squares. The inner one is a child, so its 45 degrees add to the
// parent's 45 and make 90, which looks upright; together they show eight points. The stars are 130
// apart and centred: i = 0 gives x = -260, i = 2 gives 0 and i = 4 gives 260.
void Star(engine::World& world, engine::GameObject& parent, int i) {
    auto& star = Panel(world, parent, "Star" + std::to_string(i), glm::vec2(90.0f),
                       {-260.0f + 130.0f * static_cast<float>(i), 180.0f}, kGold);
    star.transform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    Panel(world, star.gameObject(), "Inner", glm::vec2(90.0f), glm::vec2(0.0f), kGold)
        .transform()
        .SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
}

void BuildRatingDialogs(engine::World& world, engine::GameObject& root) {
    auto& holder = world.CreateObject("RateUs", &root);
    holder.SetActive(false); // wakes with its dialogs in place
    holder.AddComponent<engine::RectTransform>().Stretch();
    auto& prompt = holder.AddComponent<Helpers::RateUsScript>();
    // The browser is looked up at the moment of the press, not while building, so one that is set
    // later is still found. Without a browser the prompt gets false, the same answer as for a
    // failed opening.
    prompt.openAddress = [](const std::string& address) {
        engine::BrowserOpener* browser = SDKBundle::SDKBundleManager::browser;
        return browser != nullptr && browser->Open(address);
    };

    auto& like = Backdrop(world, holder, "LikeGamePanel", 0.6f);
    auto& likeWindow = Window(world, like, {900.0f, 700.0f}, "LIKE THE GAME?");
    Label(world, likeWindow, "Text", "Tell us how you like building", 42, {840.0f, 60.0f}, {0.0f, 120.0f});
    auto& yes = MakeButton(world, likeWindow, "YesButton", {380.0f, 140.0f}, {-210.0f, -150.0f}, kGreen,
                           [&prompt] { prompt.YesLikeUsButtonClick(); });
    Label(world, yes.gameObject(), "Text", "YES!", 60);
    auto& no = MakeButton(world, likeWindow, "NoButton", {380.0f, 140.0f}, {210.0f, -150.0f}, kGrey,
                          [&prompt] { prompt.noLikeButtonClick(); });
    Label(world, no.gameObject(), "Text", "NOT REALLY", 48);
    // Closing the dialog this way counts as the answer "not really", since the same button serves
    // both.
    like.AddComponent<UiScripts::ClosablePanel>().closeButton = &no;
    like.SetActive(false);
    prompt.likeGame = &like;

    auto& rate = Backdrop(world, holder, "RateUsPanel", 0.6f);
    auto& rateWindow = Window(world, rate, {900.0f, 980.0f}, "RATE US 5 STARS");
    for (int i = 0; i < 5; ++i) {
        Star(world, rateWindow, i);
    }
    Label(world, rateWindow, "Text", "A rating on the store helps a lot", 42, {840.0f, 60.0f}, {0.0f, 50.0f});
    auto& now = MakeButton(world, rateWindow, "RateButton", {600.0f, 140.0f}, {0.0f, -90.0f}, kGreen,
                           [&prompt] { prompt.yesRateUsButtonClick(); });
    Label(world, now.gameObject(), "Text", "RATE NOW", 60);
    auto& later = MakeButton(world, rateWindow, "LaterButton", {380.0f, 120.0f}, {-210.0f, -300.0f}, kGrey,
                             [&prompt] { prompt.noRateButtonClick(); });
    Label(world, later.gameObject(), "Text", "LATER", 52);
    auto& never = MakeButton(world, rateWindow, "NeverButton", {380.0f, 120.0f}, {210.0f, -300.0f}, kRed,
                             [&prompt] { prompt.neverRateButtonClick(); });
    Label(world, never.gameObject(), "Text", "NEVER", 52);
    // Of the three answers "later" is the one tied to closing, so leaving the dialog does not
    // count as a final refusal.
    rate.AddComponent<UiScripts::ClosablePanel>().closeButton = &later;
    rate.SetActive(false);
    prompt.rateUsFiveStar = &rate;
    // Only now are both dialog pointers set, so the prompt can start. The dialogs themselves were
    // switched off one by one and stay hidden until the prompt shows them.
    holder.SetActive(true);
}

} // namespace

void BuildGamePanels(engine::World& world, UiScripts::GamePlayGui& gui) {
    engine::GameObject& root = gui.gameObject();
    // May be null when the gui's object carries no such component; VideoChoice then skips the
    // registration.
    auto* list = root.GetComponent<RVListManager>();
    BuildInGameBonusPanel(world, root, gui, list);
    BuildBoosterOffer(world, root, gui, list);
    BuildRatingDialogs(world, root);
}
