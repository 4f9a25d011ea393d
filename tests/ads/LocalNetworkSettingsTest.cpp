/*
 * Checks how the local ad network's settings are read from JSON: shared values, overrides per
 * format, and the rejection of bad input. One test reads a valid document and looks at the
 * resulting fields, the other runs a table of mistakes through the same Read call.
 */
#include "ads/LocalNetworkSettings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using SDKBundle::LocalNetworkSettings;

TEST(LocalNetworkSettingsTest, SharedMembersApplyToBothFormatsAndEachFormatOverridesThem) {
    LocalNetworkSettings s;
    std::string error;
    const auto text = R"({"rewarded": {"fill": 0.25, "ends_early": true}, "fill": 0.5, "latency": 2,
                          "seed": 9, "interstitial": {"video_seconds": 4}})";
    ASSERT_TRUE(LocalNetworkSettings::Read(nlohmann::json::parse(text), s, error)) << error;
    EXPECT_EQ(s.seed, 9u);
    EXPECT_EQ(s.interstitial.fill, 0.5);
    EXPECT_EQ(s.rewarded.fill, 0.25) << "the format's own value wins whatever the order";
    EXPECT_EQ(s.interstitial.latency, 2.0);
    EXPECT_EQ(s.rewarded.latency, 2.0);
    EXPECT_TRUE(s.rewarded.endsEarly);
    EXPECT_FALSE(s.interstitial.endsEarly);
    EXPECT_EQ(s.interstitial.videoSeconds, 4.0);
    // The 4 seconds given to the interstitial must not leak into the rewarded format, which keeps
    // its default of 15.
    EXPECT_EQ(s.rewarded.videoSeconds, 15.0);
}

TEST(LocalNetworkSettingsTest, AMistakeIsNamedAndChangesNothing) {
    // Pairs a faulty document with the path its error must name, covering unknown members, wrong
    // types and values out of range, at the top level and inside a format.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"fil": 1})", "ads.fil"},
        {R"({"fill": 1.5})", "ads.fill"},
        {R"({"fill": "full"})", "ads.fill"},
        {R"({"latency": -1})", "ads.latency"},
        {R"({"seed": -3})", "ads.seed"},
        {R"({"rewarded": {"show_failure": 2}})", "ads.rewarded.show_failure"},
        {R"({"interstitial": {"colour": "red"}})", "ads.interstitial.colour"},
        {R"({"rewarded": 1})", "ads.rewarded"},
        {R"([])", "ads"},
    };
    for (const auto& [text, where] : cases) {
        LocalNetworkSettings s;
        std::string error;
        EXPECT_FALSE(LocalNetworkSettings::Read(nlohmann::json::parse(text), s, error)) << text;
        // The quotes are part of the search, so "ads" does not match an error that names
        // "ads.rewarded".
        EXPECT_NE(error.find(std::string("\"") + where + "\""), std::string::npos) << error;
        // The fill keeps its default of 1 even where the input offered 1.5.
        EXPECT_EQ(s.rewarded.fill, 1.0) << text;
    }
}

} // namespace
