/*
 * Checks how timed boosters, taps and temporary rewards combine into the game manager's
 * boostFactor and CurrentSpeed. Timed boosters each own a timer and add their factors, while the
 * speed reward multiplies the result. The tests move game time with the driver and read the state
 * just before and just after an expiry.
 */
#include "support/BuildingFixture.h"

#include <gtest/gtest.h>

namespace {

class BoosterState : public BuildingFixture {
protected:
    float Base() const { return gm->employeeSpeed; }
};

TEST_F(BoosterState, AFirstBoosterSetsItsFactorAndOneTimer) {
    gm->SetBoostFactors(2.0f, 600.0f);
    EXPECT_TRUE(gm->IsBoostEnable);
    EXPECT_FLOAT_EQ(gm->boostFactor, 2.0f);
    EXPECT_FLOAT_EQ(gm->CurrentSpeed, Base() * 2.0f);
    ASSERT_EQ(gm->_boostTimers.size(), 1U);
    EXPECT_FLOAT_EQ(gm->_boostTimers[0]->maxTimeInSec, 600.0f);
    EXPECT_EQ(gm->_boostTimers[0]->gameObject().Name(), "BoosterTimer0");
    EXPECT_EQ(gm->GetBoosterTimer(), "10:00s");
}

// A long booster bought first can end before a short one bought later: the one that
// ran out leaves, with its own factor, and the other keeps counting.
TEST_F(BoosterState, TheTimerThatRunsOutIsTheOneThatLeaves) {
    gm->SetBoostFactors(3.0f, 60.0f);
    driver.RunFor(50.0);
    gm->UpdateDifferentBoosters(2.0f, 30.0f);
    // Factors of timed boosters add up: 3 + 2 = 5, not 6.
    EXPECT_FLOAT_EQ(gm->boostFactor, 5.0f);
    // At 61 s the first booster is past its 60 s; the second has used 11 of its 30 s.
    driver.RunFor(11.0); // the 3x has run out, the 2x has 19 s left
    EXPECT_FLOAT_EQ(gm->boostFactor, 2.0f);
    ASSERT_EQ(gm->_boostTimers.size(), 1U);
    EXPECT_FLOAT_EQ(gm->_boostTimers[0]->BoosterToAdd, 2.0f);
    EXPECT_NEAR(gm->_boostTimers[0]->remainingTime, 19, 1);
    driver.RunFor(20.0);
    EXPECT_FALSE(gm->IsBoostEnable);
    EXPECT_FLOAT_EQ(gm->boostFactor, 1.0f);
    EXPECT_TRUE(gm->_boostTimers.empty());
}

TEST_F(BoosterState, TapsSpeedUpOnlyWithoutATimedBooster) {
    gm->SetBooster(2.0f);
    EXPECT_FLOAT_EQ(gm->boostFactor, 2.0f);
    EXPECT_FLOAT_EQ(gm->CurrentSpeed, Base() * 2.0f);
    gm->SetBooster(1.0f);
    EXPECT_FLOAT_EQ(gm->CurrentSpeed, Base());
    gm->SetBoostFactors(3.0f, 100.0f);
    // A tap is ignored while a timed booster runs, so the factor stays 3.
    gm->SetBooster(2.0f);
    EXPECT_FLOAT_EQ(gm->boostFactor, 3.0f);
}

TEST_F(BoosterState, TheSpeedRewardDoublesOnTopOfABoosterForThirtySeconds) {
    gm->SetBoostFactors(2.0f, 600.0f);
    gm->GiveSpeedBoosterReward();
    driver.StepFrames(1);
    EXPECT_TRUE(gm->TempBooster());
    // The reward multiplies here instead of adding: twice the base from the booster, doubled
    // again, is four times the base.
    EXPECT_FLOAT_EQ(gm->CurrentSpeed, Base() * 2.0f * 2.0f);
    driver.RunFor(29.0);
    EXPECT_TRUE(gm->TempBooster());
    // 29 + 2 = 31 s passes the thirty-second limit, and the speed falls back to the timed
    // booster's alone.
    driver.RunFor(2.0);
    EXPECT_FALSE(gm->TempBooster());
    EXPECT_FLOAT_EQ(gm->CurrentSpeed, Base() * 2.0f);
}

TEST_F(BoosterState, TheSuperWorkerRewardLastsFifteenSeconds) {
    gm->GiveSuperWorkerBoosterReward();
    driver.StepFrames(1);
    EXPECT_TRUE(gm->IsSuperEmployeeEnable());
    driver.RunFor(15.1);
    EXPECT_FALSE(gm->IsSuperEmployeeEnable());
}

} // namespace
