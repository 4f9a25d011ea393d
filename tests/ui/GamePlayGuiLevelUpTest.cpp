/*
 * Follows the level bar from its saved fill to the payout of the level-up reward. A full bar gives
 * way to the level-up button; its click raises the level and opens a panel that pays the reward
 * once, three times for gems or five times for a video. Tests put the saved fill and the prices in
 * place before Build(), let the bar fill and then click through the panel. Waiting times stop a
 * tenth of a second before and after the expected moment.
 */
#include "HudFixture.h"
#include "ads/AdsIntegration.h"
#include "engine/Image.h"

namespace {

class GamePlayGuiLevelUpTest : public HudFixture {
protected:
    int levelUpShown = 0;
    int levelUpClicked = 0;

    void SetUp() override {
        HudFixture::SetUp();
        Managers::EventManagerScript::OnLevelUpdate.Add([this] { ++levelUpShown; });
        Managers::EventManagerScript::OnLevelUpClick.Add([this] { ++levelUpClicked; });
    }

    // Call it before Build(): the bar starts from the saved fraction, 0 to 1, which also decides
    // how long the rest takes.
    void SaveBar(float value) { DataManager::Instance->SetCurrentLevelFillBarValue(value); }

    float Fill() const { return gui->levelSliderImage->FillAmount(); }

    // Prices whose reward is ((1000 + 2000 + 500) / 3 / 100 x 50) = 583.33.
    void SetPrices() {
        gm->currentEmployeeCountPrice() = Money(1000.0);
        gm->currentSpeedUpgradePrice() = Money(2000.0);
        gm->currentEarningAmount = Money(500.0);
    }

    void FillTheBar() {
        // A failed ASSERT leaves this helper but not the calling test, whose next lines still run.
        ASSERT_TRUE(driver.RunUntil([this] { return Shown(Hud("LevelUpButton")); }, 60 * 60));
    }
};

TEST(LevelBarBands, SecondsToFillFollowTheSavedValue) {
    // The lower end of a band belongs to it: 0.3, 0.5, 0.75 and 0.9 already take the shorter time,
    // while 0.49, 0.74 and 0.89 keep the longer one.
    const std::pair<float, float> cases[] = {{0.0f, 35.0f}, {0.25f, 35.0f}, {0.3f, 25.0f},  {0.49f, 25.0f},
                                             {0.5f, 18.0f}, {0.74f, 18.0f}, {0.75f, 10.0f}, {0.89f, 10.0f},
                                             {0.9f, 2.0f},  {1.0f, 2.0f}};
    for (const auto& [saved, seconds] : cases) {
        EXPECT_EQ(UiScripts::GamePlayGui::SecondsToFill(saved), seconds) << saved;
    }
}

TEST_F(GamePlayGuiLevelUpTest, FromASavedZeroTheBarFillsIn35Seconds) {
    Build();
    EXPECT_EQ(TextAt(Hud("LevelBar/LevelText")), "Lvl 0");
    // The bar fills evenly, so half of the 35 seconds gives half the bar. The next run ends at
    // 34.9 s, just short of full, and the last at 35.1 s.
    driver.RunFor(17.5);
    EXPECT_NEAR(Fill(), 0.5f, 0.01f);
    driver.RunFor(17.4);
    EXPECT_FALSE(Shown(Hud("LevelUpButton")));
    EXPECT_EQ(levelUpShown, 0);
    driver.RunFor(0.2);
    EXPECT_TRUE(Shown(Hud("LevelUpButton")));
    EXPECT_FALSE(Shown(Hud("LevelBar")));
    EXPECT_EQ(levelUpShown, 1);
}

TEST_F(GamePlayGuiLevelUpTest, FromASaved09TheBarStartsThereAndFillsIn2Seconds) {
    SaveBar(0.9f);
    Build();
    EXPECT_NEAR(Fill(), 0.9f, 0.01f);
    // The 2 seconds cover the missing tenth of the bar, not a whole one: 1.9 s is too early, 2.1 s
    // is past the end.
    driver.RunFor(1.9);
    EXPECT_FALSE(Shown(Hud("LevelUpButton")));
    driver.RunFor(0.2);
    EXPECT_TRUE(Shown(Hud("LevelUpButton")));
}

TEST_F(GamePlayGuiLevelUpTest, CollectingPaysTheRewardAndRestartsTheBarFor30Seconds) {
    // A saved 1 falls in the 2-second band, which keeps the wait for the button short.
    SaveBar(1.0f);
    SetPrices();
    Build();
    FillTheBar();
    ASSERT_TRUE(Click(Hud("LevelUpButton")));
    EXPECT_EQ(levelUpClicked, 1);
    EXPECT_TRUE(Shown(Hud("LevelUpPanel")));
    EXPECT_FALSE(Shown(Hud("LevelUpButton")));
    EXPECT_FALSE(gui->IsStackEmpty);
    EXPECT_EQ(gm->currentLevel, 1);
    EXPECT_EQ(TextAt(Hud("LevelUpPanel/Window/Reward")), "$583");
    // 583.33 x 5 = 2916.67 and 583.33 x 3 = 1750, each shown in thousands with one decimal.
    EXPECT_EQ(TextAt(Hud("LevelUpPanel/Window/VideoButton/Amount")), "2.9K"); // R x 5
    EXPECT_EQ(TextAt(Hud("LevelUpPanel/Window/GemButton/Amount")), "1.8K");   // R x 3

    ASSERT_TRUE(Click(Hud("LevelUpPanel/Window/CollectButton")));
    EXPECT_NEAR(gm->totalMoney.value, 583.333, 0.001);
    EXPECT_EQ(TextAt(Hud("TopBar/MoneyCounter/Text")), "583");
    EXPECT_FALSE(Shown(Hud("LevelUpPanel")));
    EXPECT_TRUE(gui->IsStackEmpty);
    EXPECT_EQ(TextAt(Hud("LevelBar/LevelText")), "Lvl 1");
    EXPECT_TRUE(Shown(Hud("LevelBar")));
    EXPECT_EQ(Fill(), 0.0f);
    // A bar restarted by collecting takes 30 seconds, unlike the 35 of a bar built from a saved
    // zero; the checks fall at 29.9 s and 30.1 s.
    driver.RunFor(29.9);
    EXPECT_FALSE(Shown(Hud("LevelUpButton")));
    driver.RunFor(0.2);
    EXPECT_TRUE(Shown(Hud("LevelUpButton")));
}

TEST_F(GamePlayGuiLevelUpTest, APlainCollectAsksForAnInterstitialOnlyWhenTheSettingIsOne) {
    // Both settings run on one HUD: the first pass builds it, the second levels up again after the
    // bar has refilled. The setting doubles as the number of requests expected, counted from
    // `before` because the total carries over.
    for (int setting : {0, 1}) {
        SCOPED_TRACE(setting);
        Preferences::Instance().SetInterstital_levelup(setting);
        if (gui == nullptr) {
            SaveBar(1.0f);
            Build();
        }
        const int before = AdsIntegration::Instance->InterstitialRequests();
        FillTheBar();
        Click(Hud("LevelUpButton"));
        Click(Hud("LevelUpPanel/Window/CollectButton"));
        EXPECT_EQ(AdsIntegration::Instance->InterstitialRequests() - before, setting);
    }
}

TEST_F(GamePlayGuiLevelUpTest, TheGemChoiceWithoutGemsShowsTheNoGemsPanelAndPaysNothing) {
    SaveBar(1.0f);
    SetPrices();
    gm->totalDiamonds = 9; // one short of the price
    Build();
    FillTheBar();
    Click(Hud("LevelUpButton"));
    ASSERT_TRUE(Click(Hud("LevelUpPanel/Window/GemButton")));
    EXPECT_TRUE(Shown(Hud("NoGemsPanel")));
    EXPECT_TRUE(Shown(Hud("LevelUpPanel")));
    EXPECT_EQ(gm->totalMoney.value, 0.0);
    EXPECT_EQ(gm->totalDiamonds, 9);

    // Closing the notice leads back to the level-up panel, so the choice is still open and can be
    // made again with enough gems.
    ASSERT_TRUE(Click(Hud("NoGemsPanel/Window/CloseButton")));
    EXPECT_FALSE(Shown(Hud("NoGemsPanel")));
    EXPECT_TRUE(Shown(Hud("LevelUpPanel")));

    // The choice costs ten gems, so 15 leave 5. Totals above a thousand are held scaled, 1750 as
    // 1.75 with the prefix K, hence the checks on both value and prefix.
    gm->totalDiamonds = 15;
    ASSERT_TRUE(Click(Hud("LevelUpPanel/Window/GemButton")));
    EXPECT_NEAR(gm->totalMoney.value, 1750.0 / 1000.0, 1e-9); // R x 3 = 1.75K
    EXPECT_EQ(gm->totalMoney.moneyPrefix, MoneyPrefix::K);
    EXPECT_EQ(gm->totalDiamonds, 5);
    EXPECT_EQ(TextAt(Hud("TopBar/GemCounter/Text")), "5");
    EXPECT_FALSE(Shown(Hud("LevelUpPanel")));
}

TEST_F(GamePlayGuiLevelUpTest, TheWatchedVideoPaysFiveTimesTheReward) {
    SaveBar(1.0f);
    SetPrices();
    Build();
    FillTheBar();
    Click(Hud("LevelUpButton"));
    // The payout is called directly, so no video has to play. 583.333 x 5 = 2916.67, held as
    // 2.916667 with the prefix K.
    gui->OnLevelUpx5ButtonClick();
    EXPECT_EQ(gm->totalMoney.ToString(), "2.9K");
    EXPECT_NEAR(gm->totalMoney.value, 2.916666, 1e-5);
    EXPECT_FALSE(Shown(Hud("LevelUpPanel")));
}

TEST_F(GamePlayGuiLevelUpTest, ARewardFromZeroPricesIsZeroAndStillPaid) {
    SaveBar(1.0f);
    gm->currentEmployeeCountPrice() = Money(0.0);
    gm->currentSpeedUpgradePrice() = Money(0.0);
    gm->currentEarningAmount = Money(0.0);
    Build();
    int moneyEvents = 0;
    // Added after Build(), so that updates raised while the HUD is set up do not count.
    Managers::EventManagerScript::OnMoneyUpdated.Add([&moneyEvents] { ++moneyEvents; });
    FillTheBar();
    Click(Hud("LevelUpButton"));
    EXPECT_EQ(TextAt(Hud("LevelUpPanel/Window/Reward")), "$0");
    Click(Hud("LevelUpPanel/Window/CollectButton"));
    // A payment of zero is still announced, and just once.
    EXPECT_EQ(moneyEvents, 1);
    EXPECT_EQ(gm->totalMoney.value, 0.0);
    EXPECT_FALSE(Shown(Hud("LevelUpPanel")));
    EXPECT_EQ(gm->currentLevel, 1);
}

TEST_F(GamePlayGuiLevelUpTest, PressingLevelUpWhileAPanelIsOpenOnlyRaisesTheClick) {
    SaveBar(1.0f);
    Build();
    FillTheBar();
    auto& other = world.CreateObject("SomePanel");
    other.SetActive(false);
    // With another panel open the press must not level up: the level stays 0 and the button stays
    // on screen, so the level-up can still be taken later.
    gui->ShowPopUp(other);
    gui->OnLevelUpButtonClick();
    EXPECT_EQ(levelUpClicked, 1);
    EXPECT_EQ(gm->currentLevel, 0);
    EXPECT_TRUE(Shown(Hud("LevelUpButton")));
    EXPECT_FALSE(Shown(Hud("LevelUpPanel")));
}

} // namespace
