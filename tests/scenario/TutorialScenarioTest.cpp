// The tutorial of a new player on the game scene, driven by the game's events and
// answered by clicks on its controls.
#include "scenario/GameSceneTest.h"
#include "scenario/GameRun.h"
#include "ui/TutorialHandler.h"

namespace {

using UiScripts::TutorialHandler;

class TutorialScenario : public scenario::GameSceneTest {
protected:
    static std::string Tut(const std::string& rest) { return Hud("Tutorial/" + rest); }
    UiScripts::GamePlayGui& Gui() { return *UiScripts::GamePlayGui::Instance; }
    // The panel in the pop-up slot, by name; "none" with none.
    std::string Open() {
        const auto& stack = Gui().PopUps();
        return stack.empty() ? "none" : stack.back()->Name();
    }
    void Rich() {
        gm->totalMoney = Money(1.0, MoneyPrefix::M);
        gm->UpdateMoney(Money(1.0)); // announces the change, as a payout does
    }
    int Steps() { return store->GetInt("tutorialSteps"); }
};

TEST_F(TutorialScenario, TheStepsFollowTheGamesEventsAndEndDoneForGood) {
    Launch();
    EXPECT_EQ(Open(), "none") << "the welcome comes a second after the start";
    driver->RunFor(1.1);
    ASSERT_EQ(Open(), "WelcomeWindow");
    EXPECT_FALSE(Shown(Tut("WelcomeWindow/Window/TapToSkip")));
    // Neither a tap nor money moves it on during its first seconds.
    ASSERT_TRUE(Click(Tut("WelcomeWindow")));
    Rich();
    EXPECT_EQ(Open(), "WelcomeWindow");
    driver->RunFor(5.1);
    EXPECT_TRUE(Shown(Tut("WelcomeWindow/Window/TapToSkip")));
    // The first money change after that takes it away for the worker hint.
    gm->UpdateMoney(Money(1.0));
    driver->StepFrames(1);
    ASSERT_EQ(Open(), "UpgradeWorkerPanel");
    EXPECT_EQ(Steps(), TutorialHandler::Welcome);
    EXPECT_FALSE(Shown(Hud("OtherPanel"))) << "it is the open pop-up";
    // The hint leaves the WORKERS button pressable, and a purchase is what closes it.
    ASSERT_TRUE(Click(Hud("BottomPanel/EarningButton")));
    driver->StepFrames(1);
    EXPECT_EQ(Open(), "UpgradeWorkerPanel");
    ASSERT_TRUE(Click(Hud("BottomPanel/CountButton")));
    driver->StepFrames(1);
    ASSERT_EQ(Open(), "TapTapPanel");
    // Tapping runs the crew at double speed until 0.4 s after the last tap; the 16th closes it.
    for (int i = 1; i < TutorialHandler::tapsToClose; ++i) {
        ASSERT_TRUE(Click(Tut("TapTapPanel/TapArea")));
    }
    EXPECT_FLOAT_EQ(gm->boostFactor, 2.0f);
    EXPECT_TRUE(gm->IsTap);
    driver->RunFor(0.5);
    EXPECT_FLOAT_EQ(gm->boostFactor, 1.0f);
    EXPECT_FALSE(gm->IsTap);
    EXPECT_EQ(Open(), "TapTapPanel") << "15 taps";
    ASSERT_TRUE(Click(Tut("TapTapPanel/TapArea")));
    driver->StepFrames(1);
    EXPECT_EQ(Open(), "none");
    // The full bar brings the level-up hint; the level-up button opens its panel over it.
    ASSERT_TRUE(driver->RunUntil([&] { return Shown(Hud("LevelUpButton")); }, 60 * 40));
    driver->StepFrames(1);
    ASSERT_EQ(Open(), "LevelUpPanel");
    EXPECT_TRUE(Shown(Tut("LevelUpPanel")));
    ASSERT_TRUE(Click(Hud("LevelUpButton")));
    EXPECT_EQ(Open(), "LevelUpPanel");
    EXPECT_FALSE(Shown(Tut("LevelUpPanel")));
    EXPECT_TRUE(Shown(Hud("LevelUpPanel/Window/CollectButton")));
    EXPECT_EQ(store->GetInt("tutorial"), 1);
    EXPECT_EQ(Steps(), TutorialHandler::allSteps);

    // Done stays done, whatever the worker count (one bought: two workers).
    ASSERT_TRUE(Click(Hud("LevelUpPanel/Window/CollectButton")));
    Relaunch();
    driver->RunFor(8.0);
    EXPECT_EQ(Open(), "none");
    EXPECT_FALSE(world->Find(Hud("Tutorial"), true)->ActiveSelf());
}

// A player who leaves after buying the first worker comes back to the tapping panel,
// not to the welcome; one who leaves during the welcome sees it again.
TEST_F(TutorialScenario, APlayerWhoLeavesHalfWayGoesOnFromThere) {
    const struct {
        int stepsSeen;
        const char* opensFirst;
    } cases[] = {
        {0, "WelcomeWindow"},
        {TutorialHandler::Welcome, "UpgradeWorkerPanel"},
        {TutorialHandler::Welcome | TutorialHandler::WorkerHint, "TapTapPanel"},
        {TutorialHandler::Welcome | TutorialHandler::WorkerHint | TutorialHandler::Tapping, "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opensFirst);
        auto fresh = [&] {
            store->DeleteAll();
            store->SetInt("tutorialSteps", c.stepsSeen);
        };
        if (gm == nullptr) {
            fresh();
            Launch();
        } else {
            Relaunch(fresh);
        }
        driver->RunFor(1.5);
        EXPECT_EQ(Open(), c.opensFirst);
        EXPECT_EQ(store->GetInt("tutorial"), 0) << "leaving is not finishing";
    }
}

// A tutorial step never shows over another panel and never closes one: it waits for the
// slot. First a shop opened before the welcome, then the level-up panel, whose reward is
// not yet collected.
TEST_F(TutorialScenario, AStepWaitsForTheSlotAndNeverClosesAnUnpaidReward) {
    Launch();
    driver->RunFor(0.5);
    ASSERT_TRUE(Click(Hud("OtherPanel/BoosterShopButton")));
    driver->RunFor(3.0);
    EXPECT_EQ(Open(), "BoosterShopPanel") << "the welcome waits";
    ASSERT_TRUE(Click(Hud("BoosterShopPanel/Window/CloseButton")));
    driver->StepFrames(1);
    EXPECT_EQ(Open(), "WelcomeWindow");

    Relaunch([&] {
        store->DeleteAll();
        store->SetInt("tutorialSteps", TutorialHandler::Welcome);
        store->SetFloat("CurrentLevelFillBarValue", 0.95f); // full in 2 s
    });
    ASSERT_TRUE(driver->RunUntil([&] { return Shown(Hud("LevelUpButton")); }, 60 * 5));
    ASSERT_TRUE(Click(Hud("LevelUpButton")));
    ASSERT_EQ(Open(), "LevelUpPanel");
    driver->RunFor(3.0);
    EXPECT_EQ(Open(), "LevelUpPanel") << "the worker hint waits";
    EXPECT_FALSE(Shown(Tut("UpgradeWorkerPanel")));
    const Money before = gm->totalMoney;
    ASSERT_TRUE(Click(Hud("LevelUpPanel/Window/CollectButton")));
    EXPECT_TRUE(Money::Greater(gm->totalMoney, before)) << "the reward was still there to collect";
    driver->StepFrames(1);
    EXPECT_EQ(Open(), "UpgradeWorkerPanel") << "then the hint takes the free slot";
}

} // namespace

namespace {

// A fresh start played only by pressing controls (the simple player of headless runs):
// through every step of the tutorial, as the game's events bring them, to the end of the
// first landmark.
TEST(TutorialPlayThrough, AFreshStartPressingOnlyControlsGoesThroughTheTutorialAndFinishesLandmarkOne) {
    scenario::GameRun run(true);
    ASSERT_TRUE(run.Start());
    std::vector<std::string> seen;
    ASSERT_TRUE(run.Runner().RunUntil(
        [&] {
            const auto* tutorial = run.Runner().Session().World().FindObjectOfType<UiScripts::TutorialHandler>();
            const engine::GameObject* panel = tutorial != nullptr ? tutorial->ShownPanel() : nullptr;
            if (panel != nullptr && (seen.empty() || seen.back() != panel->Name())) {
                seen.push_back(panel->Name());
            }
            const Managers::GameManager* gm = scenario::GameRun::GM();
            return gm != nullptr && gm->CurrentWorkingIndex == 1;
        },
        1200.0))
        << run.Runner().Report().ToJson().dump();
    // The bar fills (35 s) before the first worker can be paid: the level-up hint comes
    // in between, and the worker hint returns once the reward is collected.
    const std::vector<std::string> expected{"WelcomeWindow", "UpgradeWorkerPanel", "LevelUpPanel",
                                            "UpgradeWorkerPanel", "TapTapPanel"};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(DataManager::Store().GetInt("tutorial"), 1);
    EXPECT_EQ(run.Runner().Report().completed.size(), 1u);
}

} // namespace
