/*
 * Checks the three upgrade buttons and the money and gem counters: what a purchase costs and
 * redraws, when a button is enabled, how a maximum is shown and how presses and arrivals pulse.
 * The fixture prices each upgrade at 100, and tests set their own balance before Build(), which
 * draws it. A balance changed later reaches the HUD through UpdateMoney or the money event, which
 * also refresh the buttons.
 */
#include "HudFixture.h"
#include "engine/Transform.h"

namespace {

class GamePlayGuiUpgradeTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        gm->currentEarningUpgradePrice() = Money(100.0);
        gm->currentSpeedUpgradePrice() = Money(100.0);
        gm->currentEmployeeCountPrice() = Money(100.0);
    }
};

// The worked example of the price rules, bought by clicking: each click
// redraws that button's price and level and the money counter.
TEST_F(GamePlayGuiUpgradeTest, ClickingTheUpgradesRedrawsPriceLevelAndMoney) {
    gm->totalMoney = Money(10000.0);
    Build();
    EXPECT_EQ(TextAt(Hud("TopBar/MoneyCounter/Text")), "10.0K");
    EXPECT_EQ(TextAt(Hud("BottomPanel/EarningButton/Price")), "100");
    EXPECT_EQ(TextAt(Hud("BottomPanel/EarningButton/Level")), "lvl. 1");

    struct Step {
        const char* button;
        const char* price;
        const char* level;
        const char* money;
    };
    // Rows build on each other, and each click pays the price shown before it: 10000 - 100 = 9900,
    // then 9900 - 1327 = 8573, then 8573 - 100 = 8473. The new price uses the earning amount and
    // level from before the click: 500 x 1 gives 1327, and 520 x 2 gives 2786. Each earning
    // upgrade adds 20 to the amount, which is why the speed row starts from 540.
    const Step steps[] = {
        {"EarningButton", "1.3K", "lvl. 2", "9.9K"}, // 500 x 1 x 30/11.3
        {"EarningButton", "2.8K", "lvl. 3", "8.6K"}, // 520 x 2 x 30/11.2
        {"SpeedButton", "1.4K", "lvl. 2", "8.5K"},   // 540 x 1 x 30/11.4
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.button);
        ASSERT_TRUE(Click(Hud(std::string("BottomPanel/") + s.button)));
        EXPECT_EQ(TextAt(Hud(std::string("BottomPanel/") + s.button + "/Price")), s.price);
        EXPECT_EQ(TextAt(Hud(std::string("BottomPanel/") + s.button + "/Level")), s.level);
        EXPECT_EQ(TextAt(Hud("TopBar/MoneyCounter/Text")), s.money);
    }
    EXPECT_EQ(gm->currentEarningAmount.ToString(), "540");
    EXPECT_FLOAT_EQ(gm->employeeSpeed, 2.1f);
}

TEST_F(GamePlayGuiUpgradeTest, ButtonsFollowWhatTheMoneyAffords) {
    gm->totalMoney = Money(50.0);
    // Dearer than the other two, so that a balance of 150 separates the buttons.
    gm->currentSpeedUpgradePrice() = Money(200.0);
    Build();
    for (const char* name : {"EarningButton", "SpeedButton", "CountButton"}) {
        EXPECT_FALSE(ButtonAt(Hud(std::string("BottomPanel/") + name)).interactable) << name;
    }
    // A click on a disabled button buys nothing.
    EXPECT_FALSE(Click(Hud("BottomPanel/EarningButton")));
    // The index is still at its starting level, so the refused click had no effect.
    EXPECT_EQ(gm->earningIndex(), 1);

    gm->UpdateMoney(Money(100.0)); // 150: enough for two of them
    EXPECT_EQ(TextAt(Hud("TopBar/MoneyCounter/Text")), "150");
    EXPECT_TRUE(ButtonAt(Hud("BottomPanel/EarningButton")).interactable);
    EXPECT_TRUE(ButtonAt(Hud("BottomPanel/CountButton")).interactable);
    EXPECT_FALSE(ButtonAt(Hud("BottomPanel/SpeedButton")).interactable);

    // The label fades with its button, a frame later.
    driver.StepFrames(1);
    EXPECT_FLOAT_EQ(Object(Hud("BottomPanel/EarningButton/Price")).GetComponent<engine::Text>()->color.a,
                    1.0f);
    EXPECT_LT(Object(Hud("BottomPanel/SpeedButton/Price")).GetComponent<engine::Text>()->color.a, 0.5f);

    ASSERT_TRUE(Click(Hud("BottomPanel/EarningButton"))); // 50 left
    // A purchase rechecks the other buttons as well: CountButton was not pressed, but its price of
    // 100 is now above the 50 left.
    EXPECT_FALSE(ButtonAt(Hud("BottomPanel/EarningButton")).interactable);
    EXPECT_FALSE(ButtonAt(Hud("BottomPanel/CountButton")).interactable);
}

TEST_F(GamePlayGuiUpgradeTest, MaxedCountAndSpeedReadMaxAndStayDisabled) {
    // Plenty of money, so that a disabled button can be due to the maximum alone.
    gm->totalMoney = Money(5.0, MoneyPrefix::M);
    gm->IsSpeedMax() = true;
    gm->IsEmployeeCountMax() = true;
    Build();
    gui->UpdateButtonsUi();
    EXPECT_EQ(TextAt(Hud("BottomPanel/SpeedButton/Price")), "MAX");
    EXPECT_EQ(TextAt(Hud("BottomPanel/CountButton/Price")), "MAX");
    // A money update enables buttons by price again; the maximum has to win over that, while
    // EarningButton, which has none set, stays enabled.
    gm->UpdateMoney(Money(1.0, MoneyPrefix::M));
    EXPECT_FALSE(ButtonAt(Hud("BottomPanel/SpeedButton")).interactable);
    EXPECT_FALSE(ButtonAt(Hud("BottomPanel/CountButton")).interactable);
    EXPECT_TRUE(ButtonAt(Hud("BottomPanel/EarningButton")).interactable);
}

// The press that finds the speed at its top buys nothing, announces no money
// change, and still leaves the button reading "MAX" and disabled.
TEST_F(GamePlayGuiUpgradeTest, ThePressThatFindsTheTopSpeedShowsMaxAtOnce) {
    gm->totalMoney = Money(1.0, MoneyPrefix::M);
    // IsSpeedMax is left for the press to set, so the button is still enabled and can be clicked.
    gm->employeeSpeed = gm->employeeMaxSpeed;
    Build();
    ASSERT_TRUE(Click(Hud("BottomPanel/SpeedButton")));
    EXPECT_TRUE(gm->IsSpeedMax());
    EXPECT_EQ(TextAt(Hud("BottomPanel/SpeedButton/Price")), "MAX");
    EXPECT_FALSE(ButtonAt(Hud("BottomPanel/SpeedButton")).interactable);
    EXPECT_EQ(TextAt(Hud("TopBar/MoneyCounter/Text")), "1.0M");
}

TEST_F(GamePlayGuiUpgradeTest, CountersPulseWhenCoinsAndGemsArrive) {
    Build();
    // Has to run straight after the pop-up, since its times count from there: near the peak of
    // 1.15 at 0.1 s, back to exactly 1 by 0.22 s.
    const auto pulses = [this](const std::string& path) {
        engine::Transform& t = Object(Hud(path)).transform();
        driver.RunFor(0.1);
        EXPECT_NEAR(t.LocalScale().x, 1.15f, 0.01f) << path;
        driver.RunFor(0.12);
        EXPECT_FLOAT_EQ(t.LocalScale().x, 1.0f) << path;
    };
    gui->CashPopUp();
    // Pulses must not add up: the peak stays 1.15, and the counter returns to 1 instead of an
    // enlarged size left by the first.
    gui->CashPopUp(); // a second coin right behind the first
    pulses("TopBar/MoneyCounter");
    gui->GemPopUp();
    pulses("TopBar/GemCounter");
}

TEST_F(GamePlayGuiUpgradeTest, ANegativeBalanceIsShownAndKeptAsZero) {
    Build();
    // Writing the field redraws nothing, so the event is raised by hand; its handling also writes
    // the zero back to the stored balance.
    gm->totalMoney = Money(-250.0);
    Managers::EventManagerScript::OnMoneyUpdateCalled();
    EXPECT_EQ(TextAt(Hud("TopBar/MoneyCounter/Text")), "0");
    EXPECT_EQ(gm->totalMoney.value, 0.0);
    EXPECT_EQ(gm->totalMoney.moneyPrefix, MoneyPrefix::EMPTY);
}

// Pressed: up to 1.1 in 0.2 s, back to 1 in 0.15 s; even when nothing is bought.
TEST_F(GamePlayGuiUpgradeTest, APressPulsesTheButton) {
    Build();
    engine::Transform& t = Object(Hud("BottomPanel/EarningButton")).transform();
    // Called directly, because Click() does nothing on a disabled button.
    gui->UpdateEmployeeEarning(); // unaffordable
    driver.RunFor(0.2);
    EXPECT_NEAR(t.LocalScale().x, 1.1f, 0.01f);
    // The pulse takes 0.35 s in all, so at 0.4 s it is over and the scale is exactly 1.
    driver.RunFor(0.2);
    EXPECT_FLOAT_EQ(t.LocalScale().x, 1.0f);
}

} // namespace
