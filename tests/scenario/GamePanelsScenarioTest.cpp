// The panels of play on the game scene: their amounts and rules, the one slot they
// share, and what a refused panel does; played by clicks on their controls.
#include "scenario/GameSceneTest.h"
#include "buildings/BuildingManagerScript.h"
#include "buildings/BuildingOrnamentScript.h"
#include "engine/Image.h"
#include "engine/Transform.h"
#include "rewards/RewardButton.h"

namespace {

class GamePanelsScenario : public scenario::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        store->SetInt("tutorial", 1); // past the tutorial, whose panels hold the slot
    }
    UiScripts::GamePlayGui& Gui() { return *UiScripts::GamePlayGui::Instance; }
    std::string Open() {
        const auto& stack = Gui().PopUps();
        return stack.empty() ? "none" : stack.back()->Name();
    }
    void SetPrices(const Money& count, const Money& speed, const Money& earning) {
        gm->currentEmployeeCountPrice() = count;
        gm->currentSpeedUpgradePrice() = speed;
        gm->currentEarningAmount = earning;
    }
    // What a rewarded video pays once watched, as the ad pacing hands it to the button.
    void WatchVideo(const std::string& path) {
        engine::GameObject* o = world->Find(path, true);
        ASSERT_NE(o, nullptr) << path;
        o->GetComponent<RewardButton>()->Rewarded();
    }
};

// R = (worker price + speed price + earning per item) / 3 / 100 x 50, shown and paid
// as R, R x 5 for a video and R x 3 for 10 gems.
TEST_F(GamePanelsScenario, TheInGameBonusPaysWhatItShowsForEachChoice) {
    Launch();
    const struct {
        const char* choice;
        Money count, speed, earning;
        int gems;
        const char* shown;   // the panel's three amounts
        double paidFactor;   // of R; 0: nothing paid
        int gemsAfter;
    } cases[] = {
        {"CollectButton", Money(1000.0), Money(2000.0), Money(3.0), 0, "$501 2.5K 1.5K", 1.0, 0},
        {"VideoButton", Money(1000.0), Money(2000.0), Money(3.0), 0, "$501 2.5K 1.5K", 5.0, 0},
        {"GemButton", Money(1000.0), Money(2000.0), Money(3.0), 10, "$501 2.5K 1.5K", 3.0, 0},
        {"GemButton", Money(1000.0), Money(2000.0), Money(3.0), 9, "$501 2.5K 1.5K", 0.0, 9},
        {"CollectButton", Money(1.5, MoneyPrefix::M), Money(3.0, MoneyPrefix::M), Money(0.0), 0,
         "$750.0K 3.8M 2.3M", 1.0, 0},
        {"CollectButton", Money(0.0), Money(0.0), Money(0.0), 0, "$0 0 0", 1.0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.choice) + " " + c.shown);
        SetPrices(c.count, c.speed, c.earning);
        gm->totalDiamonds = c.gems;
        gm->totalMoney = Money(0.0);
        Gui().ShowBonusPanel(); // a falling bonus was tapped
        ASSERT_EQ(Open(), "InGameBonusPanel");
        const std::string window = Hud("InGameBonusPanel/Window/");
        EXPECT_EQ(TextAt(window + "Amount") + " " + TextAt(window + "VideoButton/Amount") + " " +
                      TextAt(window + "GemButton/Amount"),
                  c.shown);
        const Money r = Gui().InGameBonusMoney();
        if (std::string(c.choice) == "VideoButton") {
            WatchVideo(window + "VideoButton");
        } else {
            ASSERT_TRUE(Click(window + c.choice));
        }
        EXPECT_EQ(gm->totalMoney.ToString(), Money::Multiply(r, c.paidFactor).ToString());
        EXPECT_EQ(gm->totalDiamonds, c.gemsAfter);
        if (c.paidFactor == 0.0) {
            EXPECT_TRUE(Shown(Hud("NoGemsPanel"))) << "too few gems: the no-gems box, the panel stays";
            EXPECT_EQ(Open(), "InGameBonusPanel");
            ASSERT_TRUE(Click(Hud("NoGemsPanel/Window/CloseButton")));
            ASSERT_TRUE(Click(window + "CollectButton"));
        }
        EXPECT_EQ(Open(), "none");
    }
}

// One panel at a time: a bonus tapped while a shop is open is refused and lost, and the
// turn of the falling bonuses moves on all the same.
TEST_F(GamePanelsScenario, ABonusTappedWhileAPanelIsOpenIsLost) {
    Launch();
    Gui().inGameBonusObjectCount = 3;
    ASSERT_TRUE(Click(Hud("OtherPanel/BoosterShopButton")));
    const Money before = gm->totalMoney;
    Gui().ShowBonusPanel();
    EXPECT_EQ(Open(), "BoosterShopPanel");
    EXPECT_FALSE(Shown(Hud("InGameBonusPanel")));
    EXPECT_EQ(Gui().CurrentBonusObject(), 1);
    ASSERT_TRUE(Click(Hud("BoosterShopPanel/Window/CloseButton")));
    driver->StepFrames(1);
    EXPECT_EQ(Open(), "none") << "not queued";
    EXPECT_EQ(gm->totalMoney.ToString(), before.ToString());
}

// The offer slides in from the side now and then, free the first time and then for a
// video or 30 gems; each way gives a 2x boost for a minute.
TEST_F(GamePanelsScenario, TheBoosterOfferIsFreeOnceThenForAVideoOrThirtyGems) {
    Launch();
    const std::string offer = Hud("BoosterOffer/BoosterOfferButton");
    const std::string window = Hud("BoosterOfferPanel/Window/");
    EXPECT_FALSE(Shown(offer));
    driver->RunFor(UiScripts::GamePlayGui::boosterButtonFirst + 0.5);
    ASSERT_TRUE(Shown(offer)) << "out after " << UiScripts::GamePlayGui::boosterButtonFirst << " s";
    driver->RunFor(UiScripts::GamePlayGui::boosterButtonShownSeconds + 0.5);
    EXPECT_FALSE(Shown(offer)) << "and away again";
    driver->RunFor(UiScripts::GamePlayGui::boosterButtonEvery - UiScripts::GamePlayGui::boosterButtonShownSeconds);
    ASSERT_TRUE(Shown(offer));

    ASSERT_TRUE(Click(offer));
    ASSERT_EQ(Open(), "BoosterOfferPanel");
    EXPECT_TRUE(Shown(window + "FreeButton"));
    EXPECT_FALSE(Shown(window + "VideoButton"));
    ASSERT_TRUE(Click(window + "FreeButton"));
    EXPECT_FLOAT_EQ(gm->boostFactor, 2.0f);
    EXPECT_EQ(gm->GetBoosterTimer(), "01:00s");
    EXPECT_EQ(store->GetInt("FirstTimeFreeBooster__"), 1);
    EXPECT_FALSE(Shown(Hud("BoosterOfferPanel")));
    driver->RunFor(0.3);
    EXPECT_FALSE(Shown(offer)) << "the offer goes while a boost runs";

    // Once used, never free again, across a launch too.
    driver->RunFor(61.0);
    EXPECT_FLOAT_EQ(gm->boostFactor, 1.0f);
    Relaunch();
    Gui().OnShowBoosterButtunClick();
    ASSERT_EQ(Open(), "BoosterOfferPanel");
    EXPECT_FALSE(Shown(window + "FreeButton"));
    EXPECT_TRUE(Shown(window + "VideoButton"));
    const struct {
        int gems;
        float factor;
        int gemsAfter;
    } gemCases[] = {{29, 1.0f, 29}, {30, 2.0f, 0}};
    for (const auto& c : gemCases) {
        SCOPED_TRACE(c.gems);
        gm->totalDiamonds = c.gems;
        ASSERT_TRUE(Click(window + "GemButton"));
        EXPECT_FLOAT_EQ(gm->boostFactor, c.factor);
        EXPECT_EQ(gm->totalDiamonds, c.gemsAfter);
        EXPECT_EQ(Shown(Hud("NoGemsPanel")), c.gemsAfter != 0);
        if (Shown(Hud("NoGemsPanel"))) {
            ASSERT_TRUE(Click(Hud("NoGemsPanel/Window/CloseButton")));
        }
    }
    EXPECT_EQ(Open(), "none");
    driver->RunFor(61.0);
    Gui().OnShowBoosterButtunClick();
    WatchVideo(window + "VideoButton");
    EXPECT_FLOAT_EQ(gm->boostFactor, 2.0f);
}

// An ornament bought on the panel stands on the landmark, and still does after a
// relaunch; its slot then reads "Added".
TEST_F(GamePanelsScenario, ABoughtOrnamentIsStillThereAfterARelaunch) {
    // A landmark a tenth built, as a save leaves it.
    store->SetInt("IsFirstTimeStart", 1);
    store->SetInt("CurrentBrickIndex0", 80);
    Launch();
    auto ornaments = [] { return BuildingScripts::BuildingManagerScript::Instance->ornamentScript; };
    ASSERT_NE(ornaments(), nullptr);
    ASSERT_TRUE(driver->RunUntil([&] { return ornaments()->IsOrnamentAvailable(0); }, 60 * 10))
        << "the progress makes the first ornament available";
    ASSERT_TRUE(Click(Hud("OtherPanel/OrnamentButton")));
    const std::string window = Hud("OrnamentPanel/Window/");
    EXPECT_EQ(TextAt(window + "Slot0/AddButton/Price"), "Add");
    ASSERT_TRUE(Click(window + "Slot0/AddButton"));
    EXPECT_EQ(Open(), "none");
    EXPECT_TRUE(ornaments()->ornamentsList[0]->ActiveSelf());

    Relaunch();
    ASSERT_NE(ornaments(), nullptr);
    driver->StepFrames(2);
    EXPECT_TRUE(ornaments()->IsOrnamentOwned(0));
    EXPECT_TRUE(ornaments()->ornamentsList[0]->ActiveSelf()) << "shown on the landmark again";
    EXPECT_FALSE(ornaments()->ornamentsList[1]->ActiveSelf());
    ASSERT_TRUE(Click(Hud("OtherPanel/OrnamentButton")));
    EXPECT_EQ(TextAt(window + "Slot0/AddButton/Price"), "Added");
    EXPECT_EQ(TextAt(window + "Slot0/Notify"), "Added To Building");
}

} // namespace

namespace {

class PanelOpening : public scenario::GameSceneTest {};

// Every panel opens alike: the dimming fades in and the window grows with an out-back
// ease, past its size and back.
TEST_F(PanelOpening, TheWindowPopsUpPastItsSizeAndSettlesWhileTheDimmingFadesIn) {
    store->SetInt("tutorial", 1);
    Launch();
    ASSERT_TRUE(Click(Hud("OtherPanel/BoosterShopButton")));
    engine::GameObject* panel = Find(Hud("BoosterShopPanel"));
    ASSERT_NE(panel, nullptr);
    const engine::Transform& window = *panel->transform().Find("Window");
    const auto* dim = panel->GetComponent<engine::Image>();
    EXPECT_NEAR(window.LocalScale().x, 0.6f, 1e-4f);
    EXPECT_NEAR(dim->color.a, 0.0f, 1e-4f);
    float largest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        driver->StepFrames(1);
        largest = std::max(largest, window.LocalScale().x);
    }
    EXPECT_GT(largest, 1.02f) << "out-back overshoots";
    EXPECT_NEAR(window.LocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(dim->color.a, 0.6f, 1e-4f);
}

} // namespace
