/*
 * Tests the arithmetic that lets a user into a test and picks a case from a whole-number draw.
 * Bounds turns weights into running percentages, and Choose returns the index of the first case
 * whose bound is not below the draw, or nothing if there is none.
 */
#include "remoteconfig/AbCaseDraw.h"

#include <gtest/gtest.h>

namespace {

// The limit itself is included: 50 of 50 joins and 51 does not, so at 0 percent draw 0 still gets
// in.
TEST(AbCaseDraw, TheFirstDrawLetsOneInAHundredAndOneThroughAtZeroPercent) {
    struct Case {
        int draw, users;
        bool joins;
    } cases[] = {{0, 0, true}, {1, 0, false}, {100, 100, true}, {0, 100, true}, {51, 50, false}, {50, 50, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(AbCaseDraw::JoinsTest(c.draw, c.users), c.joins) << c.draw << " of " << c.users;
    }
}

TEST(AbCaseDraw, WeightsOneOneTwoSplitTheDrawsAtTheirBounds) {
    // The weights sum to 4, giving shares of 25, 25 and 50 and running bounds of 25, 50 and 100.
    const std::vector<float> bounds = AbCaseDraw::Bounds({1, 1, 2});
    ASSERT_EQ(bounds, (std::vector<float>{25.0f, 50.0f, 100.0f}));
    const struct {
        int draw, chosen;
    } cases[] = {{0, 0}, {25, 0}, {26, 1}, {50, 1}, {51, 2}, {100, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(AbCaseDraw::Choose(bounds, c.draw), c.chosen) << "draw " << c.draw;
    }
}

TEST(AbCaseDraw, NoCaseWhenAllWeightsAreZeroOrRoundingLeavesTheLastBoundUnderAHundred) {
    EXPECT_EQ(AbCaseDraw::Choose(AbCaseDraw::Bounds({0, 0}), 0), std::nullopt);
    EXPECT_EQ(AbCaseDraw::Choose(AbCaseDraw::Bounds({0, 0}), 100), std::nullopt);
    // A weight-0 first case still owns draw 0: its bound is 0.
    EXPECT_EQ(AbCaseDraw::Choose(AbCaseDraw::Bounds({0, 1}), 0), 0);
    // Equal weights whose single-precision shares add up to just under 100.
    bool found = false;
    // Searches for a fitting count instead of fixing one. With up to 30 cases the bound before the
    // last is about 96.7 at most, so draw 99 falls to the last case while 100 lies beyond them
    // all.
    for (int n = 2; n <= 30 && !found; ++n) {
        const std::vector<float> bounds = AbCaseDraw::Bounds(std::vector<int>(static_cast<std::size_t>(n), 1));
        if (bounds.back() < 100.0f) {
            found = true;
            EXPECT_EQ(AbCaseDraw::Choose(bounds, 100), std::nullopt) << n << " cases";
            EXPECT_EQ(AbCaseDraw::Choose(bounds, 99), n - 1);
        }
    }
    EXPECT_TRUE(found) << "some count of equal weights rounds under 100";
}

TEST(AbCaseDraw, CasesAreCountedFromAAndAnyIdCounts) {
    RootObject root;
    root.ABTests[0].id = "";           // an empty id is still a case
    root.ABTests[2].panel_size = 3;    // C present, B empty
    EXPECT_TRUE(AbCaseDraw::MyTestStatus(root.ABTests[0]));
    EXPECT_FALSE(AbCaseDraw::MyTestStatus(root.ABTests[1]));
    EXPECT_EQ(AbCaseDraw::GetTestCasesCount(root), 2);
    TestData falling;
    // Setting bonus_falling alone does not make a case present.
    falling.bonus_falling = "";
    EXPECT_FALSE(AbCaseDraw::MyTestStatus(falling));
}

} // namespace
