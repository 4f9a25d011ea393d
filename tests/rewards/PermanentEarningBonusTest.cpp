/*
 * Tests the earning doubler that players switch on by watching a video. A first video starts a
 * five-minute period, a second one adds fifteen minutes, and then no offer comes until the period
 * has ended. The tests launch with the feature on or off, wait for the offer, click it and watch
 * the video, then follow the saved state, the countdown and the pay of a single brick. Restarts, a
 * clock moved either way and time in the background check that the remaining time is worked out
 * from stored moments and does not grow by accident.
 */
#include "BoosterFixture.h"
#include "economy/Preferences.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "rewards/EarningBoosterTimer.h"

#include <cmath>

namespace {

using namespace std::chrono_literals;

// The prefix is a power of 1000, so this gives amounts that can be subtracted from each other
// whatever their prefixes.
double Cash(const Money& m) {
    return m.value * std::pow(1000.0, static_cast<int>(m.moneyPrefix));
}

struct PermanentEarningBonusTest : BoosterFixture {
    const std::string offer = Hud("OtherPanel/PermanentEarningButton");
    const std::string badge = Hud("PermanentEarning/Badge");

    // The setting is written before Launch, so the game already finds it when it starts.
    void LaunchWithDoubler(bool on) {
        Preferences::Instance().SetBonus_permanent_double(on ? 1 : 0);
        Launch(0);
    }
    // The offer shows within two pacing periods of being due.
    bool WaitForOffer() {
        // The limit is 11 seconds turned into frames, and the result tells whether the offer
        // showed up within them.
        return engine::TestDriver(*world, dt)
            .RunUntil([&] { return Shown(offer); }, static_cast<int>(11.0f / dt));
    }
    // 0 means no period is running, 1 that the first video was watched, and 2 that the period has
    // been extended.
    int State() { return Preferences::Instance().Booster_permanent_state(); }
    int Left() { return doubler->timer->remainingTime; }
    // What one placed brick pays now.
    double OneBrick() {
        // Placing a brick really pays, so the worth is the difference in the total and each call
        // leaves the player richer.
        const double before = Cash(gm->totalMoney);
        gm->UpdateMoney();
        return Cash(gm->totalMoney) - before;
    }
};

TEST_F(PermanentEarningBonusTest, AFirstVideoDoublesEarningsForFiveMinutes) {
    LaunchWithDoubler(true);
    EXPECT_FALSE(Shown(offer));
    ASSERT_TRUE(WaitForOffer());
    EXPECT_EQ(TextAt(offer + "/Label"), "for 5 min");
    EXPECT_TRUE(engine::EngineLog().Contains("enabling after video closed PermanentEarningButton"));
    EXPECT_EQ(OneBrick(), 500.0);

    ASSERT_TRUE(Click(offer));
    WatchVideo();
    EXPECT_TRUE(engine::EngineLog().Contains("reward of permanent booster level 0"));
    EXPECT_TRUE(engine::EngineLog().Contains("bonus permanent updatedtime300"));
    EXPECT_FALSE(Shown(offer));
    EXPECT_TRUE(Shown(badge));
    EXPECT_EQ(State(), 1);
    EXPECT_EQ(TextAt(offer + "/Label"), "add 15 min");
    EXPECT_TRUE(gm->IsEarningBoostEnable);
    EXPECT_EQ(gm->permanentEarningFactor, 2.0f);
    EXPECT_EQ(Left(), 300);
    EXPECT_EQ(OneBrick(), 1000.0);
    gm->GiveGoldenBrickReward();
    // 500 a brick times 6, which is three times the doubled 1000. The last check in this test is
    // back at 500, so the golden reward has run out by then as well.
    EXPECT_EQ(OneBrick(), 3000.0) << "a golden brick pays six times with the doubler";

    Play(1.0);
    EXPECT_EQ(TextAt(badge + "/Countdown"), "4:59s");
    // Together with the second above this is 300.5 s, just past the 300 s period.
    Play(299.5);
    EXPECT_FALSE(gm->IsEarningBoostEnable);
    EXPECT_EQ(gm->permanentEarningFactor, 1.0f);
    EXPECT_EQ(State(), 0);
    EXPECT_EQ(TextAt(offer + "/Label"), "for 5 min");
    EXPECT_FALSE(Shown(badge)) << "the badge slid away";
    EXPECT_EQ(OneBrick(), 500.0);
}

TEST_F(PermanentEarningBonusTest, ASecondVideoAddsFifteenMinutesAndNoThirdOfferUntilThePeriodEnds) {
    LaunchWithDoubler(true);
    ASSERT_TRUE(WaitForOffer());
    ASSERT_TRUE(Click(offer));
    WatchVideo();
    ASSERT_TRUE(WaitForOffer()) << "the offer to extend comes back";
    EXPECT_EQ(TextAt(offer + "/Label"), "add 15 min");
    // Runs the period down to a known 120 s, so that the extension can be checked as a sum: 120 +
    // 900 = 1020 s, or 17 minutes.
    engine::TestDriver(*world, dt).RunUntil([&] { return Left() <= 120; });
    ASSERT_EQ(Left(), 120);
    ASSERT_TRUE(Click(offer));
    WatchVideo();
    EXPECT_EQ(Left(), 17 * 60);
    EXPECT_EQ(State(), 2);
    EXPECT_EQ(gm->permanentEarningFactor, 2.0f);

    // Stops two seconds before the end to see that no offer came up on the way; three more seconds
    // then finish the period.
    Play(17 * 60 - 2.0);
    EXPECT_FALSE(Shown(offer)) << "no third video in one period";
    EXPECT_TRUE(gm->IsEarningBoostEnable);
    Play(3.0);
    EXPECT_FALSE(gm->IsEarningBoostEnable);
    EXPECT_EQ(State(), 0);
    ASSERT_TRUE(WaitForOffer()) << "a new period can start";
    EXPECT_EQ(TextAt(offer + "/Label"), "for 5 min");
}

TEST_F(PermanentEarningBonusTest, ARestartResumesThePeriodWithTheTimeAwayTakenOff) {
    LaunchWithDoubler(true);
    ASSERT_TRUE(WaitForOffer());
    ASSERT_TRUE(Click(offer));
    WatchVideo();
    Play(60.0);
    EXPECT_EQ(Left(), 240);

    // 240 s were left and three minutes pass while the game is closed, so 60 s remain.
    Restart(3min);
    EXPECT_TRUE(gm->IsEarningBoostEnable);
    EXPECT_EQ(gm->permanentEarningFactor, 2.0f);
    EXPECT_EQ(State(), 1);
    EXPECT_TRUE(Shown(badge));
    EXPECT_EQ(Left(), 59) << "60 s, less the first frame";
    EXPECT_EQ(OneBrick(), 1000.0);
    Play(61.0);
    EXPECT_FALSE(gm->IsEarningBoostEnable);
    EXPECT_EQ(State(), 0);
}

TEST_F(PermanentEarningBonusTest,
       ThePeriodNeverGrowsWhenTheClockWasMovedBackAndEndsIfItPassedAway) {
    LaunchWithDoubler(true);
    ASSERT_TRUE(WaitForOffer());
    ASSERT_TRUE(Click(offer));
    WatchVideo();
    // Leaves 200 s of the 300 at the moment of the save.
    Play(100.0);

    Restart(-2h);
    EXPECT_EQ(Left(), 199) << "a start moment in the future gives what was left at the save (less the "
                              "first frame), not the full length";
    // The stored full length stays at 300, though less than that is left.
    EXPECT_EQ(store->GetFloat(Helpers::EarningBoosterTimer::MaxEarningBoosterTime, 0.0f), 300.0f);

    // Ten minutes away is more than the 199 s that were left.
    Restart(10min); // it ends on the first frame
    EXPECT_FALSE(gm->IsEarningBoostEnable);
    EXPECT_EQ(gm->permanentEarningFactor, 1.0f);
    EXPECT_EQ(State(), 0);
}

TEST_F(PermanentEarningBonusTest, TimeInTheBackgroundCountsAndAnUnreadableStartIsLogged) {
    LaunchWithDoubler(true);
    ASSERT_TRUE(WaitForOffer());
    ASSERT_TRUE(Click(offer));
    WatchVideo();
    engine::TestDriver driver(*world, dt);
    driver.LoseFocus();
    // Only the clock moves and no frame is played, so the 100 s can come off the countdown only
    // when focus returns: 300 - 100 = 200.
    now += 100s;
    driver.GainFocus();
    EXPECT_EQ(Left(), 200);

    store->SetString(Helpers::EarningBoosterTimer::BoosterRewardTime, "yesterday");
    driver.LoseFocus();
    EXPECT_NE(store->GetString(Helpers::EarningBoosterTimer::BoosterRewardTime, ""), "yesterday")
        << "losing focus stores the start moment again";
    // Written again after losing focus, because that step had just replaced the bad text with a
    // good moment.
    store->SetString(Helpers::EarningBoosterTimer::BoosterRewardTime, "yesterday");
    driver.GainFocus();
    EXPECT_TRUE(engine::CrashLog().Contains("Exception Occur at EarningBoosterTimer InitializeTimer"));
    EXPECT_EQ(Left(), 200) << "the countdown keeps what it had";
}

TEST_F(PermanentEarningBonusTest, SwitchedOffTheDoublerIsNeverOffered) {
    // Even a period saved as running does not come back while the setting is off.
    store->SetInt("IsFirstTimeStart", 1);
    store->SetInt("IsEarningBoostEnable", 1);
    LaunchWithDoubler(false);
    // Far longer than the 11 s in which WaitForOffer expects an offer, so its absence is not a
    // matter of timing.
    Play(120.0);
    EXPECT_FALSE(Shown(offer));
    EXPECT_FALSE(Shown(badge));
    EXPECT_EQ(gm->permanentEarningFactor, 1.0f);
    EXPECT_FALSE(doubler->FlagLate());
}

TEST_F(PermanentEarningBonusTest, TheOfferWaitsForAVideo) {
    LaunchWithDoubler(true);
    bool loaded = false;
    // The lambda reads the local variable by reference, so setting it to true later is enough to
    // make a video available.
    doubler->isVideoLoaded = [&] { return loaded; };
    // Without a video the offer stays away even well past its usual 11 s.
    Play(30.0);
    EXPECT_FALSE(Shown(offer));
    loaded = true;
    EXPECT_TRUE(WaitForOffer());
}

} // namespace
