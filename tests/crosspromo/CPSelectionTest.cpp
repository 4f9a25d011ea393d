/*
 * Runs ad selection and display capping on ads built in memory, with no feed involved. The ads are
 * held by shared pointer, so a display counted on a returned ad is seen by the next selection from
 * the same list. That is how a run of picks moves from one ad to another and then into a new
 * cycle.
 */
#include "crosspromo/CPConfigManager.h"
#include "crosspromo/CPDateHandler.h"

#include <gtest/gtest.h>
#include <map>

using SDKBundle::CPAd;
using SDKBundle::CPAdFormat;
using SDKBundle::CPConfigManager;
using SDKBundle::CPDateHandler;

namespace {

std::shared_ptr<CPAd> MakeAd(int id, CPAdFormat format, int priority, int cap) {
    auto ad = std::make_shared<CPAd>();
    ad->Id = id;
    ad->Format = format;
    ad->Priority = priority;
    ad->CappingLimit = cap;
    ad->ResetDisplayCycle();
    return ad;
}

// Picks and counts a display each time, as the kit does when it hands an ad out.
std::vector<int> Picks(CPConfigManager& config, const CPConfigManager::Ads& ads, CPAdFormat format, int n) {
    std::vector<int> ids;
    for (int i = 0; i < n; ++i) {
        // Selecting does not count a display; AddDisplay below does. A null result, meaning no ad
        // can be shown, is recorded as -1.
        auto ad = config.SelectAdByPriority(ads, format);
        ids.push_back(ad ? ad->Id : -1);
        if (ad) {
            ad->AddDisplay();
        }
    }
    return ids;
}

TEST(CPSelection, PriorityAndCappingChooseByTheRules) {
    using S = CPAdFormat;
    // In the first case ad 1 uses its cap of 3, then ad 2 its cap of 5. At the ninth pick both are
    // capped, so the counts restart and ad 1 wins again. With a cap of 0 a restart frees nothing,
    // hence -1 each time.
    const struct {
        const char* name;
        CPConfigManager::Ads ads;
        CPAdFormat format;
        std::vector<int> expected;
    } cases[] = {
        {"the best priority until capped, then the next, then a new cycle",
         {MakeAd(1, S::square, 1, 3), MakeAd(2, S::square, 2, 5)},
         S::square,
         {1, 1, 1, 2, 2, 2, 2, 2, 1}},
        {"lower number wins whatever the feed order",
         {MakeAd(5, S::native, 9, 1), MakeAd(6, S::native, 0, 1)},
         S::native,
         {6, 5, 6}},
        {"other formats are never chosen",
         {MakeAd(1, S::square, 1, 9), MakeAd(2, S::interstitial, 5, 1)},
         S::interstitial,
         {2, 2}},
        {"no ad of the format", {MakeAd(1, S::square, 1, 9)}, S::native, {-1}},
        {"a cap of 0 is always capped", {MakeAd(1, S::square, 1, 0)}, S::square, {-1, -1}},
    };
    for (const auto& c : cases) {
        CPConfigManager config;
        EXPECT_EQ(Picks(config, c.ads, c.format, static_cast<int>(c.expected.size())), c.expected) << c.name;
    }
}

TEST(CPSelection, EqualBestPrioritiesArePickedWithEqualChance) {
    CPConfigManager config;
    // A fixed seed makes the draws repeatable from run to run.
    config.Seed(12345);
    const CPConfigManager::Ads ads{MakeAd(1, CPAdFormat::square, 1, 1000000),
                                   MakeAd(2, CPAdFormat::square, 1, 1000000),
                                   MakeAd(3, CPAdFormat::square, 2, 1000000)};
    std::map<int, int> counts;
    // No display is counted here, so the caps never come into play and only the tie between ads 1
    // and 2 decides.
    for (int i = 0; i < 4000; ++i) {
        ++counts[config.SelectAdByPriority(ads, CPAdFormat::square)->Id];
    }
    EXPECT_EQ(counts.count(3), 0u);
    // For 4000 even draws the standard deviation is about 32, so 150 leaves wide room while still
    // catching a real bias.
    EXPECT_NEAR(counts[1], 2000, 150);
    EXPECT_NEAR(counts[2], 2000, 150);
}

TEST(CPSelection, ACappingPeriodThatRanOutStartsAgain) {
    auto old = MakeAd(1, CPAdFormat::square, 1, 3);
    auto recent = MakeAd(2, CPAdFormat::square, 1, 3);
    // Both ads start at their cap of 3, so only the age of the first display tells them apart.
    old->DisplayNumber = recent->DisplayNumber = 3;
    // With the 24-hour period passed below, 25 hours is just over and 23 just under. Dates are
    // taken relative to now, so the result doesn't depend on when the test runs.
    old->FirstDisplayDate =
        CPDateHandler::StringFromDate(CPDateHandler::CurrentDateValue() - std::chrono::hours(25));
    recent->FirstDisplayDate =
        CPDateHandler::StringFromDate(CPDateHandler::CurrentDateValue() - std::chrono::hours(23));
    CPConfigManager::CheckCapping({old, recent}, 24);
    EXPECT_EQ(old->DisplayNumber, 0);
    // A restart also puts the date back to this placeholder, not to the current time.
    EXPECT_EQ(old->FirstDisplayDate, "0001/01/01 00:00:00");
    EXPECT_EQ(recent->DisplayNumber, 3);
    // A corrupt date counts as now: nothing restarts.
    recent->FirstDisplayDate = "yesterday-ish";
    CPConfigManager::CheckCapping({recent}, 24);
    EXPECT_EQ(recent->DisplayNumber, 3);
}

} // namespace
