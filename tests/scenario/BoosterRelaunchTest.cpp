#include "engine/PreferenceStore.h"
#include "scenario/GameRun.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using scenario::GameRun;

// Each running timer as (its own factor, whole seconds left), in list order.
std::vector<std::pair<float, int>> Timers() {
    std::vector<std::pair<float, int>> out;
    for (const auto& t : GameRun::GM()->_boostTimers) {
        if (t.Alive()) {
            out.emplace_back(t->BoosterToAdd, t->remainingTime);
        }
    }
    return out;
}

void ExpectTimers(const std::vector<std::pair<float, int>>& expected) {
    const auto got = Timers();
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_FLOAT_EQ(got[i].first, expected[i].first) << "timer " << i;
        // Whole seconds, truncated, and the frames of the start pause on a relaunch.
        EXPECT_NEAR(got[i].second, expected[i].second, 2) << "timer " << i;
    }
}

class BoosterRelaunch : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(run.Start()); }
    Managers::GameManager& gm() { return *GameRun::GM(); }
    GameRun run;
};

TEST_F(BoosterRelaunch, StackedBoostersComeBackWithTheirOwnFactorsAndTimes) {
    gm().SetBoostFactors(3.0f, 300.0f);
    gm().UpdateDifferentBoosters(2.0f, 120.0f);
    EXPECT_FLOAT_EQ(gm().boostFactor, 5.0f);
    EXPECT_FLOAT_EQ(gm().CurrentSpeed, gm().employeeSpeed * 5.0f);
    run.Runner().RunFor(20.0);
    ASSERT_TRUE(run.Relaunch());
    EXPECT_TRUE(gm().IsBoostEnable);
    EXPECT_FLOAT_EQ(gm().boostFactor, 5.0f);
    ExpectTimers({{2.0f, 100}, {3.0f, 280}});
    // The shorter one ends first and takes only its own factor away.
    run.Runner().RunFor(101.0);
    EXPECT_FLOAT_EQ(gm().boostFactor, 3.0f);
    ExpectTimers({{3.0f, 179}});
    EXPECT_EQ(gm().GetBoosterTimer(), Helpers::Timer::GetRemainingTime(Timers().back().second));
}

TEST_F(BoosterRelaunch, AMergedBoosterComesBackAsOneLongerBooster) {
    gm().SetBoostFactors(3.0f, 100.0f);
    run.Runner().RunFor(10.0);
    gm().UpdateSameBooster(3.0f, 300.0f);
    ExpectTimers({{3.0f, 389}});
    ASSERT_TRUE(run.Relaunch());
    EXPECT_FLOAT_EQ(gm().boostFactor, 3.0f);
    ExpectTimers({{3.0f, 389}});
}

// The merged booster's new timer takes the old one's name; the old timer, gone at the
// end of the frame, must not write its own length under that name.
TEST_F(BoosterRelaunch, TheTimerAMergeRetiresWritesNothingUnderTheSharedName) {
    gm().SetBoostFactors(3.0f, 100.0f);
    run.Runner().RunFor(10.0);
    gm().UpdateSameBooster(3.0f, 300.0f);
    run.Runner().RunFor(1.0);
    auto& store = run.Runner().Session().Store();
    EXPECT_FALSE(store.HasKey("TimedRewardsTimeBoosterTimer0")) << "nothing saved yet but the old timer";
    EXPECT_NE(store.GetFloat("MaxBoosterTimePrefBoosterTimer0", 0.0f), 100.0f);
    run.Runner().Pause();
    EXPECT_FLOAT_EQ(store.GetFloat("MaxBoosterTimePrefBoosterTimer0", 0.0f), 389.0f); // 89 whole seconds left + 300
}

// The doubling booster of the screen replaces the running total; both timers run on
// with their own factors, and a relaunch adds the factors up as it restores them.
TEST_F(BoosterRelaunch, TheDoublingBoosterReplacesTheTotalAndBothTimersComeBack) {
    gm().SetBoostFactors(3.0f, 300.0f);
    gm().SetBoostFactors(2.0f, 600.0f);
    EXPECT_FLOAT_EQ(gm().boostFactor, 2.0f);
    ExpectTimers({{3.0f, 300}, {2.0f, 600}});
    ASSERT_TRUE(run.Relaunch());
    ExpectTimers({{3.0f, 300}, {2.0f, 600}});
    EXPECT_FLOAT_EQ(gm().boostFactor, 5.0f);
}

TEST_F(BoosterRelaunch, ABoosterThatRanOutWhileClosedDoesNotComeBack) {
    gm().SetBoostFactors(2.0f, 100.0f);
    gm().UpdateDifferentBoosters(3.0f, 600.0f);
    ASSERT_TRUE(run.Relaunch(200.0));
    run.Runner().RunFor(0.1);
    EXPECT_FLOAT_EQ(gm().boostFactor, 3.0f);
    ExpectTimers({{3.0f, 400}});
    // Nor after the next relaunch: the save holds only the one still running.
    ASSERT_TRUE(run.Relaunch());
    run.Runner().RunFor(0.1);
    ExpectTimers({{3.0f, 400}});
    EXPECT_FLOAT_EQ(gm().boostFactor, 3.0f);
}

TEST_F(BoosterRelaunch, WhenTheOnlyBoosterRanOutWhileClosedBoostingIsOver) {
    gm().SetBoostFactors(2.0f, 100.0f);
    ASSERT_TRUE(run.Relaunch(150.0));
    run.Runner().RunFor(0.1);
    EXPECT_TRUE(Timers().empty());
    EXPECT_FALSE(gm().IsBoostEnable);
    EXPECT_FLOAT_EQ(gm().boostFactor, 1.0f);
    EXPECT_FLOAT_EQ(gm().CurrentSpeed, gm().employeeSpeed);
    EXPECT_EQ(gm().GetBoosterTimer(), "");
    // Its keys and the count went with it; the next save writes none of them back.
    ASSERT_TRUE(gm().SaveData());
    const engine::PreferenceStore& store = run.Runner().Session().Store();
    for (const char* key : {"TotalActiveBoosterCount", "ActiveBoosterName0", "ActiveBoosterFactor0BoosterTimer0",
                            "TimedRewardsTimeBoosterTimer0", "MaxBoosterTimePrefBoosterTimer0",
                            "TimedRewardsLeftBoosterTimer0"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
    }
}

} // namespace
