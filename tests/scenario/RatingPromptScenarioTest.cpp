// The rating prompt on the game scene: when it asks after a level-up, its two dialogs,
// the store page, and "never".
#include "scenario/GameSceneTest.h"
#include "ads/SDKBundleManager.h"
#include "economy/RoundTripTime.h"
#include "engine/BrowserOpener.h"
#include "ui/RateUsScript.h"

namespace {

class RatingPromptScenario : public scenario::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        store->SetInt("tutorial", 1); // past the tutorial, whose panels hold the slot
        store->SetInt("rating_display_1", 2);
        store->SetInt("rating_display_2", 4);
        store->SetInt("rating_display_3", 6);
        store->SetInt("rating_time_delay", 5);
        store->SetInt("rating_frequency", 8);
        SDKBundle::SDKBundleManager::browser = &browser;
    }
    void TearDown() override {
        SDKBundle::SDKBundleManager::browser = nullptr;
        GameSceneTest::TearDown();
    }
    static std::string Dialog(const std::string& rest) { return Hud("RateUs/" + rest); }
    // A level-up to `level`, collected by the panel's button, as the player does it.
    void CollectLevel(int level) {
        gm->currentLevel = level - 1;
        ASSERT_TRUE(driver->RunUntil([&] { return Shown(Hud("LevelUpButton")); }, 60 * 40));
        ASSERT_TRUE(Click(Hud("LevelUpButton")));
        ASSERT_TRUE(Click(Hud("LevelUpPanel/Window/CollectButton")));
        ASSERT_EQ(gm->currentLevel, level);
    }
    bool Asked() { return Shown(Dialog("LikeGamePanel")) || Shown(Dialog("RateUsPanel")); }

    std::vector<std::string> opened;
    engine::BrowserOpener browser{[this](const std::vector<std::string>& argv) {
        opened.push_back(argv.back());
        return true;
    }};
};

TEST_F(RatingPromptScenario, ItAsksTenSecondsAfterALevelUpToItsLevelsAndAtMostOncePerLaunchByPlayTime) {
    store->SetFloat("CurrentLevelFillBarValue", 0.95f);
    Launch();
    const struct {
        int level;
        const char* lastAsk; // "" as stored; "old": 9 hours ago
        bool asks;
    } cases[] = {
        {1, "", false},   // not one of the three levels
        {2, "", true},    // the play time has passed: the once-per-launch ask
        {3, "", false},   // not one of the three
        {4, "", false},   // asked an instant ago, and the play-time ask is spent
        {6, "old", true}, // the last ask is more than 8 hours old
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        if (std::string(c.lastAsk) == "old") {
            const auto old = RoundTripTime::Now(world->clock()) - std::chrono::hours(9);
            Preferences::Instance().SetRate_date(RoundTripTime::Format(old));
        }
        CollectLevel(c.level);
        driver->RunFor(9.8);
        EXPECT_FALSE(Asked()) << "never at once";
        driver->RunFor(0.4);
        EXPECT_EQ(Asked(), c.asks);
        if (Asked()) {
            EXPECT_FALSE(Preferences::Instance().Rate_date().empty()) << "the ask is dated";
            ASSERT_TRUE(Click(Dialog("LikeGamePanel/Window/NoButton")));
            EXPECT_FALSE(Asked());
            EXPECT_EQ(Preferences::Instance().Like_game(), 0) << "the like dialog comes again";
        }
    }
}

// Yes, then yes: the store page opens through the browser and nothing is asked again.
TEST_F(RatingPromptScenario, TwoYesesOpenTheStorePageAndEndTheAsking) {
    Launch();
    Helpers::RateUsScript::Instance->ShowRateUsPanel();
    ASSERT_TRUE(Click(Dialog("LikeGamePanel/Window/YesButton")));
    EXPECT_FALSE(Asked());
    driver->RunFor(1.1);
    ASSERT_TRUE(Shown(Dialog("RateUsPanel")));
    ASSERT_TRUE(Click(Dialog("RateUsPanel/Window/RateButton")));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], Helpers::RateUsScript::storePageAddress);
    EXPECT_EQ(Preferences::Instance().Like_game(), 1);
    EXPECT_EQ(Preferences::Instance().Rate_game(), 1);
    Helpers::RateUsScript::Instance->ShowRateUsPanel();
    EXPECT_FALSE(Asked());
}

// "Later" asks again at the next chance; "never" stays for good, across launches.
TEST_F(RatingPromptScenario, NeverMeansNeverAgain) {
    store->SetInt("like_game", 1); // liked before: the rate dialog comes
    store->SetFloat("CurrentLevelFillBarValue", 0.95f);
    Launch();
    CollectLevel(2);
    driver->RunFor(10.2);
    ASSERT_TRUE(Shown(Dialog("RateUsPanel")));
    ASSERT_TRUE(Click(Dialog("RateUsPanel/Window/LaterButton")));
    Helpers::RateUsScript::Instance->ShowRateUsPanel();
    ASSERT_TRUE(Shown(Dialog("RateUsPanel"))) << "later is not never";
    ASSERT_TRUE(Click(Dialog("RateUsPanel/Window/NeverButton")));
    EXPECT_FALSE(Asked());
    EXPECT_EQ(store->GetInt("AlreadyLikeGame"), 1);
    EXPECT_EQ(store->GetInt("AlreadyRated"), 1);
    EXPECT_TRUE(opened.empty());

    Relaunch();
    Preferences::Instance().SetRate_date(""); // the frequency rule would pass at once
    CollectLevel(4);
    driver->RunFor(11.0);
    EXPECT_FALSE(Asked());
    EXPECT_FALSE(world->Find(Hud("RateUs"), true)->ActiveSelf());
}

// A dialog due while another panel is open waits for the slot instead of covering it.
TEST_F(RatingPromptScenario, ADialogWaitsForTheOpenPanel) {
    Launch();
    ASSERT_TRUE(Click(Hud("OtherPanel/BoosterShopButton")));
    Helpers::RateUsScript::Instance->ShowRateUsPanel();
    driver->StepFrames(2);
    EXPECT_FALSE(Asked());
    ASSERT_TRUE(Click(Hud("BoosterShopPanel/Window/CloseButton")));
    driver->StepFrames(1);
    EXPECT_TRUE(Shown(Dialog("LikeGamePanel")));
}

} // namespace
