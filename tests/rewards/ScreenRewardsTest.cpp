/*
 * Presses three rewarded controls of the game screen and follows each from a greyed-out button to
 * the granted reward. A table row holds the control's path, its reward type, the step that brings
 * it on screen, the checks on the reward and the placement expected in the report. The loop
 * launches the game for each row, waits for a video, clicks, watches and checks, then resets the
 * world and reopens before the next row.
 */
#include "BoosterFixture.h"
#include "rewards/RewardButton.h"
#include "PlacementLog.h"

#include <functional>
#include <vector>

namespace {


struct ScreenRewardsTest : BoosterFixture {};

// The rewarded controls of the game screen, pressed as a player would: each is greyed out
// until a video is loaded, plays one, grants its type's reward and reports its placemen
TEST_F(ScreenRewardsTest, EachRewardedControlPlaysAVideoThenGrantsItsReward) {
    struct Case {
        std::string path;
        RewardType type;
        // Runs before the button is looked up. The gem button needs no step, so its row has an
        // empty lambda.
        std::function<void()> open;
        std::function<void()> check;
        std::string placement;
    };
    const Case cases[] = {
        {Hud("OtherPanel/FreeGemsButton"), RewardType::GetGems, [] {},
         [this] {
             // The 30 gems are in the total before the player collects them, while the counter
             // still shows 0. Collecting redraws it.
             EXPECT_EQ(gm->totalDiamonds, 30);
             EXPECT_TRUE(Shown(Hud("DiamondRewardPanel")));
             EXPECT_EQ(TextAt(Hud("DiamondRewardPanel/Window/Amount")), "30Gems");
             EXPECT_EQ(TextAt(Hud("TopBar/GemCounter/Text")), "0") << "redrawn when collected";
             ASSERT_TRUE(Click(Hud("DiamondRewardPanel/Window/CollectButton")));
             EXPECT_EQ(TextAt(Hud("TopBar/GemCounter/Text")), "30");
             EXPECT_TRUE(Shown(Hud("MoveAbleGems"))) << "the gems fly to the counter";
         },
         "FreeGems"},
        {Hud("BoosterShopPanel/Window/FreeButton"), RewardType::FreeBooster,
         [this] { ASSERT_TRUE(Click(Hud("OtherPanel/BoosterShopButton"))); },
         [this] {
             EXPECT_TRUE(gm->IsBoostEnable);
             EXPECT_EQ(gm->boostFactor, 2.0f);
             EXPECT_EQ(gm->_boostTimers.back()->maxTimeInSec, 60.0f);
             EXPECT_TRUE(Shown(Hud("BoosterStartedPanel")));
             Play(1.0);
             EXPECT_EQ(TextAt(Hud("BoosterShopPanel/Window/Running")), gm->GetBoosterTimer())
                 << "the shop mirrors the running boost's countdown";
         },
         "Booster2x"},
        {Hud("SpinWheelPanel/Window/VideoButton"), RewardType::SpinWheelBonus,
         [this] { gui->OnSpinWheelButtonClick(); },
         [this] {
             EXPECT_TRUE(gui->IsRewardedVideoWatchedForSpinWheel);
             EXPECT_TRUE(Shown(Hud("SpinWheelPanel/Window/PlayButton")));
             EXPECT_FALSE(Shown(Hud("SpinWheelPanel/Window/VideoButton")));
         },
         "SpinWheel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        PlacementLog placements;
        Launch(0);
        // The reporter points at a local of this pass, so it is cleared below before that local
        // goes out of scope.
        AdsIntegration::Instance->reporter = &placements;
        c.open();
        auto& button = *Object(c.path).GetComponent<engine::Button>();
        EXPECT_FALSE(button.interactable) << "no video loaded yet: greyed out";
        ASSERT_TRUE(WaitForVideo());
        EXPECT_TRUE(button.interactable) << "a video came";
        EXPECT_EQ(Object(c.path).GetComponent<RewardButton>()->myRewardType, c.type);
        ASSERT_TRUE(Click(c.path));
        WatchVideo();
        c.check();
        // Comparing the whole list also fails when a placement is reported twice.
        EXPECT_EQ(placements.seen, std::vector<std::string>{c.placement});
        AdsIntegration::Instance->reporter = nullptr;
        world.reset();
        Reopen();
    }
}

} // namespace
