/*
 * Drives the HUD by clicks and game time and compares what it shows with what the game manager
 * holds. Each test calls Launch() before it touches `gm` or the GUI instance, and a value that the
 * launch should read has to be in the store before that. Money and tuning values are then set
 * straight on `gm`, and buttons are pressed through Click(). Game time passes only through
 * `driver`, so a balance read between two clicks is not moved by the crew's work.
 */
#include "scenario/GameSceneTest.h"
#include "economy/DataManager.h"
#include "economy/EventManagerScript.h"
#include "economy/Preferences.h"
#include "engine/AssetService.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Locale.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/TestDriver.h"
#include "engine/Text.h"
#include "engine/TextMesh.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "scenes/GameScenes.h"
#include "scenes/GameplayHud.h"
#include "scenes/MainScene.h"
#include "ui/GamePlayGui.h"
#include "ui/HudEvents.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>

namespace {

class HudScenarioTest : public scenario::GameSceneTest {};

// A fresh game, its starting prices and the worked example of the price
// rules (money per brick 500, levels 1, divisors 11.4), all by clicks.
TEST_F(HudScenarioTest, BuyingEachUpgradeByClickingRedrawsItsPriceLevelAndTheMoney) {
    Launch();
    // The scene tunes the worker and speed divisors; the example is given for the built-in ones.
    gm->timeToUpdateSpeedFactor() = 11.4f;
    gm->timeToUpdateCountFactor() = 11.4f;
    EXPECT_EQ(TextAt(Hud("TopBar/MoneyCounter/Text")), "0");
    EXPECT_EQ(TextAt(Hud("BottomPanel/EarningButton/Price")),
              scenes::MainScene::startingEarningUpgradePrice.ToString());
    // With a balance of 0 all three buttons are disabled, and a click on a disabled button reports
    // false. That is why the successful clicks further down are asserted.
    for (const char* name : {"EarningButton", "SpeedButton", "CountButton"}) {
        EXPECT_FALSE(Interactable(Hud(std::string("BottomPanel/") + name))) << name;
        EXPECT_FALSE(Click(Hud(std::string("BottomPanel/") + name))) << name;
    }

    gm->UpdateMoney(Money(20.0, MoneyPrefix::K));
    EXPECT_EQ(TextAt(Hud("TopBar/MoneyCounter/Text")), "20.0K");
    // A second set of books: the loop takes each price off this copy and compares it with the
    // counter.
    Money expected = gm->totalMoney;

    struct Step {
        const char* button;
        Managers::UpgradeKind kind;
        const char* newPrice;
        const char* level;
    };
    // The order of the rows matters. Each earning purchase adds 20 to the money per brick and
    // takes 0.1 off the earning divisor, so the speed and count rows start from the 540 that the
    // two earning rows leave, with their own divisor still at 11.4.
    const Step steps[] = {
        {"EarningButton", Managers::UpgradeKind::Earning, "1.3K", "lvl. 2"}, // 500 x 1 x 30/11.3
        {"EarningButton", Managers::UpgradeKind::Earning, "2.8K", "lvl. 3"}, // 520 x 2 x 30/11.2
        {"SpeedButton", Managers::UpgradeKind::Speed, "1.4K", "lvl. 2"},     // 540 x 1 x 30/11.4
        {"CountButton", Managers::UpgradeKind::Count, "1.4K", "lvl. 2"},     // the same
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.button);
        // Read before the click, because the purchase replaces the current price with the next
        // one.
        const Money paid = gm->upgrade(s.kind).currentPrice;
        ASSERT_TRUE(Click(Hud(std::string("BottomPanel/") + s.button)));
        // The result is not used: the counter check below holds only if this operator takes the
        // price out of `expected` in place.
        expected - paid;
        EXPECT_EQ(TextAt(Hud(std::string("BottomPanel/") + s.button + "/Price")), s.newPrice);
        EXPECT_EQ(TextAt(Hud(std::string("BottomPanel/") + s.button + "/Level")), s.level);
        EXPECT_EQ(TextAt(Hud("TopBar/MoneyCounter/Text")), expected.ToString());
    }
    EXPECT_EQ(gm->currentEarningAmount.ToString(), "540");
}

// The tutorial hears of a bought worker, and not of a refused press.
TEST_F(HudScenarioTest, BuyingAWorkerTellsTheTutorial) {
    Launch();
    int workers = 0;
    Managers::EventManagerScript::OnWorkerUpdate.Add([&workers] { ++workers; });
    // Calls the GUI directly, since a click on the disabled button would not get this far. It
    // shows that the purchase itself checks the balance.
    UiScripts::GamePlayGui::Instance->UpdateEmployeeCount(); // no money yet
    EXPECT_EQ(workers, 0);
    gm->UpdateMoney(Money(1.0, MoneyPrefix::M));
    ASSERT_TRUE(Click(Hud("BottomPanel/CountButton")));
    EXPECT_EQ(workers, 1);
    EXPECT_EQ(gm->countIndex(), 2);
}

// The price is paid in as two halves. After the first the button stays disabled; after the second
// the balance just equals the price, so the limit is inclusive and no surplus is needed.
TEST_F(HudScenarioTest, AButtonWaitsForTheMoneyItsPriceNeeds) {
    Launch();
    const Money price = gm->currentEarningUpgradePrice();
    gm->UpdateMoney(Money::Multiply(price, 0.5));
    EXPECT_FALSE(Interactable(Hud("BottomPanel/EarningButton")));
    gm->UpdateMoney(Money::Multiply(price, 0.5));
    EXPECT_TRUE(Interactable(Hud("BottomPanel/EarningButton")));
}

TEST_F(HudScenarioTest, CountAndSpeedAtTheirTopReadMaxAndStayDisabled) {
    Launch();
    gm->UpdateMoney(Money(10.0, MoneyPrefix::M));
    // Set behind the GUI's back, so the button is still enabled from the 10M and the click below
    // can go through.
    gm->employeeSpeed = gm->employeeMaxSpeed;
    ASSERT_TRUE(Click(Hud("BottomPanel/SpeedButton"))); // finds the top: buys nothing
    gm->IsEmployeeCountMax() = true;
    // The count flag is also set directly, without a purchase that would redraw the button, so the
    // redraw is asked for here.
    UiScripts::GamePlayGui::Instance->UpdateButtonsUi();
    // More money arrives after the tops are reached: it must enable the earning button without
    // bringing the other two back.
    gm->UpdateMoney(Money(10.0, MoneyPrefix::M));
    EXPECT_EQ(TextAt(Hud("BottomPanel/SpeedButton/Price")), "MAX");
    EXPECT_EQ(TextAt(Hud("BottomPanel/CountButton/Price")), "MAX");
    EXPECT_FALSE(Interactable(Hud("BottomPanel/SpeedButton")));
    EXPECT_FALSE(Interactable(Hud("BottomPanel/CountButton")));
    EXPECT_TRUE(Interactable(Hud("BottomPanel/EarningButton")));
    // 10M twice and nothing taken off: the press on the speed button at its top was free.
    EXPECT_EQ(gm->totalMoney.ToString(), "20.0M");
}

// Collecting pays R = (count price + speed price + money per brick) / 3 / 100 x 50.
TEST_F(HudScenarioTest, TheLevelUpFlowPaysTheRewardAndTheGemChoiceNeedsGems) {
    Launch();
    // The chain comes to a sixth of the sum. Prices of 1000 and 1000 with 400 per brick would give
    // 2400 / 3 / 100 x 50 = 400. Nothing is bought before the panel opens, so the amounts read
    // here still hold then.
    const Money reward =
        Money::Multiply(Money::Division(Money::Division(Money::Add(Money::Add(gm->currentEmployeeCountPrice(),
                                                                              gm->currentSpeedUpgradePrice()),
                                                                   gm->currentEarningAmount),
                                                        3.0),
                                        100.0),
                        50.0);
    // The two runs bracket the moment the first bar fills: not yet at 34.5 s, done by 35.1 s.
    driver->RunFor(34.5);
    EXPECT_EQ(Find(Hud("LevelUpButton")), nullptr);
    driver->RunFor(0.6);
    ASSERT_TRUE(Click(Hud("LevelUpButton")));
    EXPECT_EQ(TextAt(Hud("LevelUpPanel/Window/Reward")), "$" + reward.ToString());

    // No gems: the no-gems box, nothing paid, the panel stays.
    const Money before = gm->totalMoney;
    ASSERT_TRUE(Click(Hud("LevelUpPanel/Window/GemButton")));
    EXPECT_NE(Find(Hud("NoGemsPanel")), nullptr);
    EXPECT_EQ(gm->totalMoney.ToString(), before.ToString());
    ASSERT_TRUE(Click(Hud("NoGemsPanel/Window/CloseButton")));

    ASSERT_TRUE(Click(Hud("LevelUpPanel/Window/CollectButton")));
    EXPECT_EQ(Find(Hud("LevelUpPanel")), nullptr);
    // No frame has run since `before` was read, so no brick has paid in between and the difference
    // is the reward alone.
    EXPECT_EQ(gm->totalMoney.ToString(), Money::Add(before, reward).ToString());
    EXPECT_EQ(gm->currentLevel, 1);
    EXPECT_EQ(TextAt(Hud("LevelBar/LevelText")), "Lvl 1");
    // The bar runs again, now for 30 s.
    driver->RunFor(29.5);
    EXPECT_EQ(Find(Hud("LevelUpButton")), nullptr);
    driver->RunFor(0.6);
    EXPECT_NE(Find(Hud("LevelUpButton")), nullptr);
}

TEST_F(HudScenarioTest, ASavedBarOf09FillsInTwoSecondsAndIsSavedBack) {
    // Must be stored before Launch(), which loads it. The time left cannot be scaled from a fresh
    // bar: a tenth of 35 s would be 3.5 s, but this bar is full between 1.8 and 2.1 s.
    store->SetFloat("CurrentLevelFillBarValue", 0.9f);
    Launch();
    driver->RunFor(1.8);
    EXPECT_EQ(Find(Hud("LevelUpButton")), nullptr);
    driver->RunFor(0.3);
    EXPECT_NE(Find(Hud("LevelUpButton")), nullptr);
    gm->SaveData();
    // An exact comparison: the bar has to stop at 1, not a frame's step beyond it.
    EXPECT_EQ(DataManager::Instance->CurrentLevelFillBarValue(), 1.0f);
}

// While the crew works, every placed item floats a "$" text over the building and
// the counter follows the balance.
TEST_F(HudScenarioTest, PlacedItemsFloatTheirPayAndTheCounterFollows) {
    Launch();
    UiScripts::GamePlayGui& gui = *UiScripts::GamePlayGui::Instance;
    ASSERT_EQ(gui.popUpText.size(), 20u);
    // Counts the texts in use. The 20 objects exist from the start and are switched on and off, so
    // being active is what tells a floating text from an idle one.
    const auto floating = [&gui] {
        int n = 0;
        for (engine::TextMesh* text : gui.popUpText) {
            n += text->gameObject().ActiveInHierarchy() ? 1 : 0;
        }
        return n;
    };
    ASSERT_TRUE(driver->RunUntil([&] { return floating() > 0; }, 60 * 120));
    // Cannot stay null: the wait above ended with at least one active text and no frame has run
    // since. If several are active, the last in the list is kept.
    engine::TextMesh* shown = nullptr;
    for (engine::TextMesh* text : gui.popUpText) {
        if (text->gameObject().ActiveInHierarchy()) {
            shown = text;
            EXPECT_EQ(text->text, "$" + gm->currentEarningAmount.ToString());
        }
    }
    EXPECT_TRUE(Money::Greater(gm->totalMoney, Money()));
    EXPECT_EQ(TextAt(Hud("TopBar/MoneyCounter/Text")), gm->totalMoney.ToString());
    // A text is gone a second after it appeared, on the first landmark.
    driver->RunFor(1.05);
    EXPECT_FALSE(shown->gameObject().ActiveInHierarchy());
}

TEST_F(HudScenarioTest, TheSlotRefusesASecondPopUpAndIgnoresAnExtraClose) {
    Launch();
    UiScripts::GamePlayGui& gui = *UiScripts::GamePlayGui::Instance;
    // Just past the 35 s of the first bar, so that the level-up panel can be opened to occupy the
    // slot.
    driver->RunFor(35.1);
    ASSERT_TRUE(Click(Hud("LevelUpButton")));
    engine::GameObject& other = world->CreateObject("OtherPopUp");
    // Starts inactive, so it can only be found active later if ShowPopUp() accepted it.
    other.SetActive(false);
    gui.ShowPopUp(other);
    EXPECT_FALSE(other.ActiveSelf());
    EXPECT_NE(Find(Hud("LevelUpPanel")), nullptr);
    ASSERT_TRUE(Click(Hud("LevelUpPanel/Window/CollectButton")));
    EXPECT_TRUE(gui.IsStackEmpty);
    // The slot is already empty here. The extra close must neither upset the flag nor hide the
    // HUD's own OtherPanel.
    gui.HidePopUp();
    EXPECT_TRUE(gui.IsStackEmpty);
    EXPECT_NE(Find(Hud("OtherPanel")), nullptr);
}

} // namespace
