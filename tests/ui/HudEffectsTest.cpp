#include "HudFixture.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "rewards/RewardButton.h"
#include "ui/ParticleManagerScript.h"

namespace {

// The HUD's small behaviours, watched through the objects they are put on.
class HudEffectsTest : public HudFixture {
protected:
    // Whether `path` is shown at some frame within `seconds`.
    bool ShownWithin(const std::string& path, double seconds) {
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0) {
            driver.StepFrames(1);
            if (Shown(path)) {
                return true;
            }
        }
        return false;
    }
};

// An upgrade the player can afford shines now and then; one out of reach never does.
TEST_F(HudEffectsTest, AnUpgradeShinesOnlyWhileItCanBeBought) {
    gm->totalMoney = Money(1000.0);
    gm->currentEarningUpgradePrice() = Money(100.0);
    gm->currentSpeedUpgradePrice() = Money(1.0, MoneyPrefix::M);
    Build();
    ASSERT_TRUE(ButtonAt(Hud("BottomPanel/EarningButton")).interactable);
    ASSERT_FALSE(ButtonAt(Hud("BottomPanel/SpeedButton")).interactable);
    EXPECT_TRUE(ShownWithin(Hud("BottomPanel/EarningButton/ShineMask/Shine"), 3.0));
    EXPECT_FALSE(ShownWithin(Hud("BottomPanel/SpeedButton/ShineMask/Shine"), 3.0));
    // Spent: the shine stops.
    gm->totalMoney = Money(0.0);
    gui->UpdateMoney();
    driver.StepFrames(1);
    EXPECT_FALSE(ShownWithin(Hud("BottomPanel/EarningButton/ShineMask/Shine"), 3.0));
}

TEST_F(HudEffectsTest, TheBoostBadgeShowsExactlyWhileABoostRuns) {
    Build();
    EXPECT_FALSE(Shown(Hud("BottomPanel/SpeedButton/Boost")));
    gm->IsBoostEnable = true;
    driver.StepFrames(1);
    EXPECT_TRUE(Shown(Hud("BottomPanel/SpeedButton/Boost")));
    gm->IsBoostEnable = false;
    driver.StepFrames(1);
    EXPECT_FALSE(Shown(Hud("BottomPanel/SpeedButton/Boost")));
}

// The full bar's button says "TAP!" after two seconds untouched, and the hint dips and
// springs back; it goes with the button.
TEST_F(HudEffectsTest, ALevelUpLeftAloneGetsAHintThatDips) {
    Build();
    const std::string hint = Hud("LevelUpButton/Hint");
    gui->levelUpButton->SetActive(true);
    driver.RunFor(1.9);
    EXPECT_FALSE(Shown(hint));
    driver.RunFor(0.2);
    ASSERT_TRUE(Shown(hint));
    float lowest = 0.0f;
    for (int i = 0; i < 4 * 60; ++i) {
        driver.StepFrames(1);
        lowest = std::min(lowest, Object(hint).transform().LocalPosition().y);
    }
    EXPECT_LT(lowest, -115.0f) << "dipped towards -125";
    gui->levelUpButton->SetActive(false);
    driver.StepFrames(1);
    EXPECT_FALSE(Object(hint).ActiveSelf());
    EXPECT_FLOAT_EQ(Object(hint).transform().LocalPosition().y, -100.0f) << "back in place for the next time";
}

// The level-up panel: the title at once, the caption and the coin popping in after it and
// growing to their size; the greeting leaves after two seconds; all of it again next time.
TEST_F(HudEffectsTest, TheLevelUpPanelPopsInItsPartsAndItsGreetingMakesRoom) {
    Build();
    const std::string window = Hud("LevelUpPanel/Window/");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        gui->ShowPopUp(*gui->levelUpPanel);
        EXPECT_TRUE(Shown(window + "Title"));
        EXPECT_FALSE(Shown(window + "Coin"));
        EXPECT_TRUE(Shown(window + "Reward")) << "the amount is there to be read at once";
        EXPECT_TRUE(Shown(window + "CollectButton"));
        EXPECT_TRUE(Shown(window + "Hint"));
        driver.StepFrames(4);
        EXPECT_TRUE(Shown(window + "Coin"));
        driver.RunFor(0.6);
        EXPECT_FLOAT_EQ(Object(window + "Coin").transform().LocalScale().y, 1.0f);
        driver.RunFor(1.5);
        EXPECT_FALSE(Shown(window + "Hint"));
        gui->HidePopUp();
        driver.StepFrames(1);
        EXPECT_FALSE(Object(window + "Coin").ActiveSelf()) << "ready to pop in again";
    }
}

TEST_F(HudEffectsTest, TheVideoChoiceIsBrightOnceAVideoCanBeWatched) {
    Build();
    auto& label = *Object(Hud("LevelUpPanel/Window/VideoButton/Label")).GetComponent<engine::Text>();
    auto& reward = *Object(Hud("LevelUpPanel/Window/VideoButton")).GetComponent<RewardButton>();
    reward.rvLoaded = false;
    ButtonAt(Hud("LevelUpPanel/Window/VideoButton")).interactable = false;
    gui->ShowPopUp(*gui->levelUpPanel);
    driver.StepFrames(1);
    EXPECT_LT(label.color.r, 1.0f);
    reward.rvLoaded = true;
    driver.StepFrames(1);
    EXPECT_EQ(label.color, glm::vec4(1.0f));
}

// Spent bursts switch themselves off: the HUD's coin bursts after a second, the dust and
// placement bursts once their half second is over.
TEST_F(HudEffectsTest, BurstsSwitchThemselvesOffWhenSpent) {
    Build();
    gui->ShowCoinParticle();
    engine::GameObject& coins = *gui->coinParticle.front();
    driver.RunFor(0.9);
    EXPECT_TRUE(coins.ActiveSelf());
    driver.RunFor(0.2);
    EXPECT_FALSE(coins.ActiveSelf());

    auto& pools = world.CreateObject("ParticleManager").AddComponent<Other::ParticleManagerScript>();
    driver.StepFrames(1);
    auto& at = world.CreateObject("Spot").transform();
    pools.ShowBrickParticle(at);
    pools.ShowDustParticle(at);
    auto active = [&] {
        int n = 0;
        for (auto* ps : world.FindObjectsOfType<engine::ParticleSystem>()) {
            n += ps->transform().Parent() == &pools.transform() ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(active(), 2);
    driver.RunFor(0.7);
    EXPECT_EQ(active(), 0);
}

} // namespace
