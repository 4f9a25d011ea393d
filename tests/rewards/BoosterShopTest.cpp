/*
 * Tests what gems buy in a running game: speed boosters, time warps and the super workers that
 * come with a reward. Most tests call Launch with a gem balance, buy through the HUD or the shop
 * object, let Play advance time, then compare the game manager's gems, money, factor and timer
 * list with the texts on screen. Speed follows the sum of the running booster factors, while warps
 * pay whole ticks of brick income. The last test skips the panels and feeds the time jump script
 * directly, to pin down the rounding that the warp amounts rest on.
 */
#include "BoosterFixture.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "rewards/TimeJumpScript.h"
#include "ui/ParticleManagerScript.h"
#include "workers/BrickMovementScript.h"

#include <cmath>

namespace {

// Turns a Money into a plain number so that amounts with different prefixes compare. The prefix
// counts powers of 1000, so a value of 78.5 with prefix 1 gives 78500.
double Cash(const Money& m) {
    return m.value * std::pow(1000.0, static_cast<int>(m.moneyPrefix));
}

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
struct BoosterShopTest : BoosterFixture {};

TEST_F(BoosterShopTest, EachOptionBoughtWithExactlyItsPriceStartsItsBoosterAndLeavesNoGems) {
    for (int i = 0; i < 3; ++i) {
        const BoosterOption& option = kBoosterOptions[i];
        SCOPED_TRACE(i);
        // The balance equals the price, so a purchase that took a gem too many or too few would
        // show up in the zero check below.
        Launch(option.gems);
        BuyBooster(i);
        EXPECT_EQ(gm->totalDiamonds, 0);
        EXPECT_EQ(TextAt(Hud("TopBar/GemCounter/Text")), "0") << "the gem counter is redrawn";
        EXPECT_TRUE(gm->IsBoostEnable);
        EXPECT_EQ(gm->boostFactor, static_cast<float>(option.factor));
        // Speed is derived from the base employee speed, not from the previous speed, so a factor
        // is not applied twice.
        EXPECT_EQ(gm->CurrentSpeed, gm->employeeSpeed * static_cast<float>(option.factor));
        ASSERT_EQ(TimersRunning(), 1);
        EXPECT_EQ(gm->_boostTimers[0]->maxTimeInSec, static_cast<float>(option.minutes * 60));
        EXPECT_TRUE(Shown(Hud("BoosterStartedPanel")));
        EXPECT_EQ(Object(Hud("BoosterStartedPanel/Window/Icon")).GetComponent<engine::Image>()->color,
                  Object(BoosterOptionPath(i) + "/Icon").GetComponent<engine::Image>()->color)
            << "the confirmation shows the bought option's icon";
        // The next option needs a world without a running booster. Otherwise its factor would
        // merge with or stack on this one, and the check for a single timer would fail.
        world.reset();
        Reopen();
    }
}

TEST_F(BoosterShopTest, TooFewGemsLogTheFullPriceAndBuyNothing) {
    // One gem below the price of 30. The logged number is still the whole price, not the single
    // gem that is missing.
    Launch(29);
    BuyBooster(1); // 30 gems
    EXPECT_TRUE(engine::EngineLog().Contains("Not Enough Diamonds. You Need 30 More Diamonds"));
    EXPECT_EQ(gm->totalDiamonds, 29);
    EXPECT_FALSE(gm->IsBoostEnable);
    EXPECT_EQ(TimersRunning(), 0);
    EXPECT_FALSE(Shown(Hud("BoosterStartedPanel")));

    // With a booster running the refusal is silent, and the running booster is untouched.
    BuyBooster(0);
    ASSERT_TRUE(Click(Hud("BoosterStartedPanel/Window/OkButton")));
    EXPECT_FALSE(Shown(Hud("BoosterStartedPanel")));
    // The first refusal left its line in the log, so without this the check for a silent refusal
    // would find the old text.
    engine::EngineLog().Clear();
    BuyBooster(1);
    EXPECT_FALSE(engine::EngineLog().Contains("Not Enough Diamonds"));
    // 29 gems less the 10 of the first option; the refused purchase took nothing.
    EXPECT_EQ(gm->totalDiamonds, 19);
    EXPECT_EQ(gm->boostFactor, 2.0f);
    EXPECT_EQ(TimersRunning(), 1);
    EXPECT_FALSE(Shown(Hud("BoosterStartedPanel")));
}

TEST_F(BoosterShopTest, TheSameFactorAgainMergesIntoOneLongerBooster) {
    Launch(100);
    BuyBooster(0); // 2x for 10 minutes
    Play(100.0);
    BuyBooster(0);
    EXPECT_EQ(gm->totalDiamonds, 80);
    EXPECT_EQ(gm->boostFactor, 2.0f);
    ASSERT_EQ(TimersRunning(), 1);
    // After 100 of the 600 seconds 500 are left, and the second purchase adds 600 to them, so a
    // single timer of 1100 s replaces two.
    EXPECT_EQ(gm->_boostTimers[0]->maxTimeInSec, 500.0f + 600.0f) << "the rest of the first plus a new one";
    // One second short of the merged 1100 s; the two seconds played next carry the time past its
    // end.
    Play(1099.0);
    EXPECT_TRUE(gm->IsBoostEnable);
    Play(2.0);
    EXPECT_FALSE(gm->IsBoostEnable);
    EXPECT_EQ(gm->boostFactor, 1.0f);
}

TEST_F(BoosterShopTest, AnotherFactorStacksAndFallsBackByTheShorterOnesFactorWhenItEnds) {
    Launch(100);
    BuyBooster(0); // 2x for 10 minutes
    Play(1.0);
    BuyBooster(1); // 3x for 30 minutes
    EXPECT_EQ(gm->totalDiamonds, 60);
    // Different factors add up: 2 + 3 = 5, not 6. When one ends, its own factor is what gets taken
    // off again.
    EXPECT_EQ(gm->boostFactor, 5.0f);
    EXPECT_EQ(gm->CurrentSpeed, gm->employeeSpeed * 5.0f);
    EXPECT_EQ(TimersRunning(), 2);
    // Gives the badge some frames to show the new factor before its texts are read.
    Play(1.0);
    EXPECT_EQ(TextAt(Hud("BoosterTime/Badge/Mark/Text")), "x5");
    EXPECT_EQ(TextAt(Hud("BoosterTime/Badge/Timer")), gm->GetBoosterTimer());

    // The first booster lasts 600 s and 1 + 1 + 600 = 602 s have now passed, so 5 - 2 = 3 remains.
    Play(600.0); // the 2x one has run out
    EXPECT_EQ(gm->boostFactor, 3.0f);
    EXPECT_EQ(gm->CurrentSpeed, gm->employeeSpeed * 3.0f);
    EXPECT_EQ(TimersRunning(), 1);
    EXPECT_TRUE(gm->IsBoostEnable);
    EXPECT_EQ(TextAt(Hud("BoosterTime/Badge/Mark/Text")), "x3");

    // The second booster began at 1 s and runs 1800 s, so it ends at 1801 s; this brings the
    // played time to 1802 s.
    Play(1200.0);
    EXPECT_FALSE(gm->IsBoostEnable);
    EXPECT_EQ(gm->boostFactor, 1.0f);
    EXPECT_FALSE(Shown(Hud("BoosterTime/Badge"))) << "the badge slides away when the last booster ends";
}

TEST_F(BoosterShopTest, TheBadgeCountsTheLongestBoosterDown) {
    Launch(10);
    EXPECT_FALSE(Shown(Hud("BoosterTime/Badge")));
    BuyBooster(0);
    // Half a second keeps the readings off a whole-second edge: 599.5 s left shows as 9:59, and 60
    // s later 539.5 s shows as 8:59.
    Play(0.5);
    EXPECT_TRUE(Shown(Hud("BoosterTime/Badge")));
    EXPECT_EQ(TextAt(Hud("BoosterTime/Badge/Timer")), "9:59s");
    Play(60.0);
    EXPECT_EQ(TextAt(Hud("BoosterTime/Badge/Timer")), "8:59s");
}

TEST_F(BoosterShopTest, AWarpsGemsGoWhenItsPanelOpensAndItPaysAtTheMoneyPerBrickOfCollecting) {
    Launch(10);
    ASSERT_TRUE(Click(Hud("OtherPanel/TimeWarpButton")));
    ASSERT_TRUE(Click(WarpOptionPath(0))); // 30 minutes for 10 gems
    EXPECT_EQ(gm->totalDiamonds, 0);
    ASSERT_TRUE(Shown(Hud("TimeRewardPanel")));
    // 500 a brick, 1800 s over 11.4 s a tick: 157 ticks.
    EXPECT_EQ(TextAt(Hud("TimeRewardPanel/Window/Amount")), "$78.5K");
    EXPECT_EQ(Cash(gm->totalMoney), 0.0) << "nothing is paid before collecting";

    // The money per brick doubles while the panel is open. A bought warp keeps its 157 ticks but
    // takes the new price, so it pays 157000 although the panel said 78.5K.
    gm->currentEarningAmount = Money(1000.0);
    ASSERT_TRUE(Click(Hud("TimeRewardPanel/Window/CollectButton")));
    EXPECT_EQ(Cash(gm->totalMoney), 157.0 * 1000.0);
    EXPECT_EQ(gm->totalDiamonds, 0);
    EXPECT_FALSE(Shown(Hud("TimeRewardPanel")));
    EXPECT_TRUE(engine::EngineLog().Contains("Time Warp Of 30"));
    EXPECT_TRUE(Shown(Hud("TimeWarpPanel"))) << "the shop stays open for another warp";
}

TEST_F(BoosterShopTest, WarpRefusalsAndLabels) {
    Launch(19);
    ASSERT_TRUE(Click(Hud("OtherPanel/TimeWarpButton")));
    // At 500 a brick and 11.4 s a tick, 1800, 3600 and 7200 s give 157, 315 and 631 whole ticks,
    // hence 78500, 157500 and 315500.
    EXPECT_EQ(TextAt(WarpOptionPath(0) + "/Payout"), "$78.5K");
    EXPECT_EQ(TextAt(WarpOptionPath(1) + "/Payout"), "$157.5K");
    EXPECT_EQ(TextAt(WarpOptionPath(2) + "/Payout"), "$315.5K");
    ASSERT_TRUE(Click(WarpOptionPath(1))); // 20 gems
    EXPECT_TRUE(engine::EngineLog().Contains("Not Enough Diamonds. You Need 20 More Diamonds"));
    EXPECT_EQ(gm->totalDiamonds, 19);
    EXPECT_FALSE(Shown(Hud("TimeRewardPanel")));
    // The first index past the three options. The "Max Index" in the message is the number of
    // options, so 3 itself is already out of range.
    shop->On_Time_Warp_ButtonClick(3);
    EXPECT_TRUE(engine::EngineLog().Contains("Index Out Of Range. Time warp current Index 3 Max Index: 3"));
    shop->On_Time_Warp_ButtonClick(-1);
    EXPECT_TRUE(engine::EngineLog().Contains("Index Out Of Range. Time warp current Index -1 Max Index: 3"));
    EXPECT_EQ(gm->totalDiamonds, 19);

    // The labels follow the money per brick each time the shop opens.
    ASSERT_TRUE(Click(Hud("TimeWarpPanel/Window/CloseButton")));
    gm->currentEarningAmount = Money(2000.0);
    ASSERT_TRUE(Click(Hud("OtherPanel/TimeWarpButton")));
    // The same 157 ticks at 2000 a brick: 314000.
    EXPECT_EQ(TextAt(WarpOptionPath(0) + "/Payout"), "$314.0K");
}

TEST_F(BoosterShopTest, AFreeWarpPaysTheAmountItWasOpenedWith) {
    Launch(0);
    // The Money form carries a fixed amount. The label rounds it to 1.2K, but collecting must pay
    // the full 1234, whatever a brick is worth by then.
    shop->ShowTimePanel(true, Money(1234.0));
    EXPECT_EQ(TextAt(Hud("TimeRewardPanel/Window/Amount")), "$1.2K");
    gm->currentEarningAmount = Money(9000.0);
    ASSERT_TRUE(Click(Hud("TimeRewardPanel/Window/CollectButton")));
    EXPECT_EQ(Cash(gm->totalMoney), 1234.0);
    // Collecting ends the free state, so a later warp does not inherit it.
    EXPECT_FALSE(shop->IsFreeTimeWarpBonus());

    // The minutes form fixes its amount when it opens: 10 minutes are 52 ticks.
    gm->currentEarningAmount = Money(100.0);
    // 600 s over 11.4 s is 52.6, so 52 ticks at 100 a brick make 5200. The rise to 9000 before
    // collecting must not count, unlike with a bought warp.
    shop->ShowTimePanel(true, 10.0f);
    gm->currentEarningAmount = Money(9000.0);
    ASSERT_TRUE(Click(Hud("TimeRewardPanel/Window/CollectButton")));
    EXPECT_EQ(Cash(gm->totalMoney), 1234.0 + 5200.0);
}

TEST_F(BoosterShopTest, AFreeBoosterIsTwiceTheSpeedForAMinute) {
    Launch(0);
    shop->GetFreeBooster();
    EXPECT_EQ(gm->boostFactor, 2.0f);
    ASSERT_EQ(TimersRunning(), 1);
    EXPECT_EQ(gm->_boostTimers[0]->maxTimeInSec, 60.0f);
    EXPECT_TRUE(Shown(Hud("BoosterStartedPanel")));
    Play(61.0);
    EXPECT_FALSE(gm->IsBoostEnable);
}

TEST_F(BoosterShopTest, SuperWorkersAreMadeHiddenPerUnitAndComeAndGoTogether) {
    Launch(0);
    auto& pool = world->CreateObject("ParticleManager").AddComponent<Other::ParticleManagerScript>();
    auto& brick = world->CreateTemplate("Brick");
    brick.AddComponent<Helpers::BrickMovementScript>();
    // The pool copies its flying bricks from this template, so it has to be set before the super
    // workers are made.
    pool.tempBrick = &brick;
    auto& stop = world->CreateObject("Stop1");
    std::vector<Helpers::SuperEmployeePath> paths(2);
    // Only the second path has a stop, which lets the test see that worker k received path k.
    paths[1].stopPosition = &stop.transform();

    shop->SpawnSuperEmployee(2, paths, 3);
    ASSERT_EQ(shop->_superEmployeesList.size(), 2u);
    for (int k = 0; k < 2; ++k) {
        const auto& s = shop->_superEmployeesList[static_cast<std::size_t>(k)];
        ASSERT_TRUE(s.object.Alive());
        EXPECT_FALSE(s.object->ActiveSelf());
        EXPECT_EQ(s.index, k);
        EXPECT_EQ(s.groupIndex, 3);
    }
    EXPECT_EQ(shop->_superEmployeesList[1].path.stopPosition, &stop.transform());
    EXPECT_EQ(pool.BrickPoolSize(), 2u * 70u) << "flying bricks for each super worker";

    // The reward shows the workers that already exist instead of making new ones, and both are
    // hidden again within 15.5 s.
    gm->GiveSuperWorkerBoosterReward();
    EXPECT_TRUE(shop->_superEmployeesList[0].object->ActiveSelf());
    EXPECT_TRUE(shop->_superEmployeesList[1].object->ActiveSelf());
    Play(15.5);
    EXPECT_FALSE(shop->_superEmployeesList[0].object->ActiveSelf());
    EXPECT_FALSE(shop->_superEmployeesList[1].object->ActiveSelf());

    // A building asking for more workers than it has points gets as many as it has points.
    shop->SpawnSuperEmployee(3, paths, 0);
    // Spawning appends to the list: two from before plus two for the two paths. The third worker,
    // number 2, has no path and is logged instead.
    EXPECT_EQ(shop->_superEmployeesList.size(), 4u);
    EXPECT_TRUE(engine::CrashLog().Contains("no points for super worker 2 of group 0"));
}

// Seconds jumped, money per brick, seconds per tick, what the jump pays.
struct JumpCase {
    float seconds;
    double perBrick;
    float divisor;
    double pays;
};

TEST_F(BoosterShopTest, AJumpPaysWholeTicksOnlyAndNothingUnderOneTick) {
    Launch(0);
    // The first four cases stay under one tick, with zero and negative time among them. 12 s over
    // 11.4 s is one tick, and 2 s over 2 s shows that an exact tick counts.
    const JumpCase cases[] = {
        {11.0f, 500.0, 11.4f, 0.0},     {0.0f, 500.0, 11.4f, 0.0},         {-60.0f, 500.0, 11.4f, 0.0},
        {1.9f, 500.0, 2.0f, 0.0},       {12.0f, 500.0, 11.4f, 500.0},      {2.0f, 500.0, 2.0f, 500.0},
        {600.0f, 100.0, 11.4f, 5200.0}, {7200.0f, 500.0, 11.4f, 315500.0},
    };
    auto* jump = TimeJumpScript::Instance;
    ASSERT_NE(jump, nullptr);
    for (const JumpCase& c : cases) {
        SCOPED_TRACE(c.seconds);
        gm->currentEarningAmount = Money(c.perBrick);
        gm->timeToUpdateEarningFactor() = c.divisor;
        // Each jump adds to the total, so it starts from zero to hold this case's pay alone.
        gm->totalMoney = Money();
        jump->CalculateTimeJumpReward(c.seconds);
        EXPECT_EQ(Cash(jump->_rewardMoney), c.pays);
        EXPECT_EQ(Cash(gm->totalMoney), c.pays);
        // This call takes minutes, so the seconds are divided by 60, and it must agree with the
        // amount that was paid.
        EXPECT_EQ(Cash(jump->GetTimeJumpMoney(c.seconds / 60.0f)), c.pays);
    }
}

} // namespace
