/*
 * Feeds JSON text to the translator and checks both outcomes: a filled record, or an empty result
 * with a reason. Valid text comes from the kittest helpers, and most bad feeds are that same text
 * with one piece swapped. The swaps match exact substrings, so they depend on how the helpers
 * spell keys, values and spacing.
 */
#include "crosspromo/CPJSONTranslator.h"

#include "KitFixture.h"

#include <gtest/gtest.h>

using SDKBundle::CPJSONTranslator;

namespace {

std::string Good(const std::string& adsOverride = "") {
    return kittest::Feed({adsOverride.empty() ? kittest::Ad(1, "square", 1, 3, "a.png") : adsOverride});
}

TEST(CPJSONTranslator, AGoodFeedBecomesRecordsInDocumentOrder) {
    // Id 9 comes before id 3, so a translator that sorted by id would fail the index checks below.
    auto feed = CPJSONTranslator::TranslateJSON(kittest::Feed(
        {kittest::Ad(9, "native", 2, 4, "n.png", "homescreen"), kittest::Ad(3, "square", 1, 3, "s.png")}));
    ASSERT_TRUE(feed);
    EXPECT_EQ(feed->Cache_Duration, 24);
    // Stops the test on a wrong size, since the lines below index into Ads.
    ASSERT_EQ(feed->Ads.size(), 2u);
    EXPECT_EQ(feed->Ads[0].Id, 9);
    EXPECT_EQ(feed->Ads[0].Format, "native");
    EXPECT_EQ(feed->Ads[0].Placements.at("homescreen").Impression_Link, "{{base}}/impression/9");
    EXPECT_EQ(feed->Ads[1].Media.at("urgent_stamp"), "true");
}

TEST(CPJSONTranslator, AnAdForALaterKitIsSkippedAndTheRestKept) {
    std::string later = kittest::Ad(2, "square", 1, 3, "b.png");
    // The 15 is the length of "version_min":1 with its quotes. If the helper's text changes and
    // find returns npos, replace throws std::out_of_range, so the test can't go on with an
    // unmodified ad.
    later.replace(later.find("\"version_min\":1"), 15, "\"version_min\":3");
    auto feed =
        CPJSONTranslator::TranslateJSON(kittest::Feed({kittest::Ad(1, "square", 1, 3, "a.png"), later}));
    ASSERT_TRUE(feed);
    ASSERT_EQ(feed->Ads.size(), 1u);
    EXPECT_EQ(feed->Ads[0].Id, 1);
}

// Hostile or broken feeds: each fails with a reason, none reaches the game.
TEST(CPJSONTranslator, HostileFeedsFailWithAReason) {
    // Changes the first match only, in a copy. A pattern that isn't found makes
    // std::string::replace throw, so a stale pattern shows up as an error and not as an untouched
    // good feed.
    auto replace = [](std::string s, const std::string& from, const std::string& to) {
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    // The brackets balance, so this is well-formed JSON: 200 arrays nested inside the ads array.
    std::string deep = R"({"results":{"version_min":1,"capping_duration":1,"cache_duration":1,"ads":[)";
    for (int i = 0; i < 200; ++i)
        deep += "[";
    for (int i = 0; i < 200; ++i)
        deep += "]";
    deep += "]}}";
    // Also well-formed, with an empty ads list; the pad string alone holds 10 * 1024 * 1024 =
    // 10,485,760 characters.
    std::string huge =
        R"({"results":{"version_min":1,"capping_duration":1,"cache_duration":1,"ads":[],"pad":")" +
        std::string(10 * 1024 * 1024, 'x') + "\"}}";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"not JSON", "<html>oops</html>"},
        {"empty", ""},
        {"results missing", R"({"campaign":{}})"},
        {"results empty", R"({"results":{}})"},
        {"results an array", R"({"results":[1,2]})"},
        {"campaign for kit 3",
         replace(Good(), "\"results\":{\"version_min\":1", "\"results\":{\"version_min\":3")},
        {"version as text",
         replace(Good(), "\"results\":{\"version_min\":1", "\"results\":{\"version_min\":\"1\"")},
        {"ads not an array",
         R"({"results":{"version_min":1,"capping_duration":1,"cache_duration":1,"ads":{}}})"},
        {"cache duration NaN", replace(Good(), "\"cache_duration\":24", "\"cache_duration\":NaN")},
        {"cache duration fraction", replace(Good(), "\"cache_duration\":24", "\"cache_duration\":2.5")},
        {"cache duration beyond 32 bits",
         replace(Good(), "\"cache_duration\":24", "\"cache_duration\":99999999999")},
        {"capping as text", replace(Good(), "\"capping\":3", "\"capping\":\"3\"")},
        {"media missing", replace(Good(), "\"media\":", "\"medium\":")},
        {"media value a number", replace(Good(), "\"asset_type\":\"image\"", "\"asset_type\":7")},
        {"placement without links", replace(Good(), "\"impression_link\"", "\"impression\"")},
        {"id null", replace(Good(), "\"id\":1", "\"id\":null")},
        {"deep nesting", deep},
        {"10 MB", huge},
    };
    for (const auto& c : cases) {
        // Declared inside the loop so that a reason left by one case can't satisfy the check for
        // the next.
        std::string reason;
        EXPECT_FALSE(CPJSONTranslator::TranslateJSON(c.text, &reason)) << c.name;
        EXPECT_FALSE(reason.empty()) << c.name;
    }
}

} // namespace
