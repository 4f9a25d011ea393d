/*
 * Builds the welcome-back panel of a game scene and connects it to the offline bonus manager. The
 * manager opens and closes the panel through two callbacks, and the panel's buttons answer by
 * calling Collect with a factor of 1 or 2. Since the manager outlives the scene, each call
 * replaces its callbacks with ones that hold the new panel weakly. A manager made here stays
 * inactive until all of this is in place.
 */
#include "scenes/WelcomeBackScreen.h"

#include "ads/AdsIntegration.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/WeakRef.h"
#include "engine/World.h"
#include "rewards/OfflineBonusManager.h"
#include "scenes/HudWidgets.h"
#include "scenes/RewardWiring.h"
#include "ui/ClosablePanel.h"
#include "ui/GamePlayGui.h"
#include "ui/WelcomeBackPanel.h"

using namespace hud_widgets;

namespace {
const glm::vec4 kGreen{0.2f, 0.7f, 0.3f, 1.0f};
const glm::vec4 kVideo{0.58f, 0.3f, 0.9f, 1.0f};
const glm::vec4 kRow{0.0f, 0.0f, 0.0f, 0.3f};

// Looks the manager up at the moment of the click and does nothing when there is none, so the
// buttons hold no pointer to it.
void Collect(int factor) {
    if (auto* offline = Managers::OfflineBonusManager::Instance) {
        offline->Collect(factor);
    }
}

UiScripts::WelcomeBackPanel& BuildPanel(engine::World& world, UiScripts::GamePlayGui& gui) {
    engine::GameObject& root = gui.gameObject();
    auto& backdrop = Backdrop(world, root, "WelcomeBackPanel", 0.62f);
    auto& panel = backdrop.AddComponent<UiScripts::WelcomeBackPanel>();
    panel.gui = &gui;
    // At most 1000 reference pixels high: it fits a landscape screen (1080) too.
    auto& window = Panel(world, backdrop, "Window", {900.0f, 1000.0f}, {0.0f, 0.0f}, kWindow).gameObject();
    Label(world, window, "Title", "WELCOME BACK!", 92, {860.0f, 120.0f}, {0.0f, 405.0f}, kGold);
    panel.awayText = &Label(world, window, "Away", "You were away 0s", 46, {860.0f, 70.0f}, {0.0f, 305.0f});
    panel.capText = &Label(world, window, "Cap", "max 8h", 34, {860.0f, 50.0f}, {0.0f, 252.0f},
                           {0.75f, 0.78f, 0.9f, 1.0f});

    // What the crew earned meanwhile: money, then gems.
    auto& money = Panel(world, window, "MoneyRow", {760.0f, 150.0f}, {0.0f, 140.0f}, kRow).gameObject();
    auto& coin = Panel(world, money, "Coin", {100.0f, 100.0f}, {-290.0f, 0.0f}, kGold);
    Label(world, coin.gameObject(), "Mark", "$", 70, kDark);
    // The amount is a child of the window, not of its row, so it repeats the row's height of 140.
    // It spans -210 to 350 and stays clear of the coin, which ends at -240.
    panel.moneyText = &Label(world, window, "Money", "$0", 92, {560.0f, 130.0f}, {70.0f, 140.0f}, kGold);
    auto& gems = Panel(world, window, "GemRow", {760.0f, 130.0f}, {0.0f, -15.0f}, kRow).gameObject();
    auto& gem = Panel(world, gems, "Gem", {72.0f, 72.0f}, {-290.0f, 0.0f}, kGem);
    // Turned by 45 degrees, the 72 unit square becomes a diamond about 102 units across, close to
    // the 100 unit coin above.
    gem.transform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    panel.gemsText = &Label(world, window, "Gems", "0", 76, {560.0f, 110.0f}, {70.0f, -15.0f}, kGem);

    // Twice everything for a rewarded video; greyed while none is loaded.
    auto& video = MakeButton(world, window, "DoubleButton", {740.0f, 170.0f}, {0.0f, -185.0f}, kVideo, nullptr);
    Label(world, video.gameObject(), "Label", "WATCH VIDEO  COLLECT x2", 40, {700.0f, 56.0f}, {0.0f, 38.0f});
    panel.doubleMoneyText =
        &Label(world, video.gameObject(), "Amount", "$0", 56, {700.0f, 70.0f}, {0.0f, -32.0f});
    // The button was made without a click action; WireRewardButton receives the doubled collection
    // as the action for this reward type.
    scenes::WireRewardButton(gui, video, RewardType::DOUBLEOFFLINE, [] { Collect(2); });

    auto& collect = MakeButton(world, window, "CollectButton", {560.0f, 140.0f}, {0.0f, -380.0f}, kGreen,
                               [] { Collect(1); });
    Label(world, collect.gameObject(), "Text", "COLLECT", 60);
    // Esc collects, as the button does: the time away is never lost to a key.
    backdrop.AddComponent<UiScripts::ClosablePanel>().closeButton = &collect;
    // Stays hidden until the manager calls showPanel.
    backdrop.SetActive(false);
    return panel;
}
} // namespace

void BuildWelcomeBackScreen(engine::World& world, UiScripts::GamePlayGui& gui) {
    // The manager lives for the whole launch; each game scene brings its own panel.
    Managers::OfflineBonusManager* manager = Managers::OfflineBonusManager::Instance;
    // Set only when this call creates the manager, so it also tells the last step whether there is
    // an object to wake.
    engine::GameObject* holder = nullptr;
    if (manager == nullptr) {
        holder = &world.CreateObject("OfflineBonusManager");
        holder->SetActive(false); // wakes once the panel is wired
        manager = &holder->AddComponent<Managers::OfflineBonusManager>();
    }
    // A weak reference, because the manager can still hold these callbacks after the scene and its
    // panel are gone.
    const engine::WeakRef<UiScripts::WelcomeBackPanel> panel(BuildPanel(world, gui));
    // Returns false when the panel no longer exists, and otherwise passes on what Show reports.
    manager->showPanel = [panel](const OfflinePayout& payout, int capHours) {
        return panel && panel->Show(payout, capHours);
    };
    manager->hidePanel = [panel](bool gemsPaid) {
        if (panel) {
            panel->Hide(gemsPaid);
        }
    };
    // The handler is assigned, so a later scene replaces it instead of adding a second one. It
    // captures nothing and finds the manager when it runs.
    if (AdsIntegration* ads = AdsIntegration::Instance) {
        ads->rewardedVideoShown = [] {
            if (auto* offline = Managers::OfflineBonusManager::Instance) {
                offline->IsRewardedVideoShow();
            }
        };
    }
    // Must come last: the manager then wakes with both callbacks set. A manager kept from an
    // earlier scene is left as it is.
    if (holder != nullptr) {
        holder->SetActive(true);
    }
}
