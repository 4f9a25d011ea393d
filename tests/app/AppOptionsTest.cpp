#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace app {
namespace {

TEST(AppOptionsTest, ReadsEveryOption) {
    std::string error;
    auto o = AppOptions::Parse({"--window", "720x1280", "--screenshot", "a.png", "--after", "2.5",
                                "--data-dir", "/tmp/d", "--debug-console", "--assets", "/opt/a", "--region", "at"},
                               error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->windowWidth, 720);
    EXPECT_EQ(o->windowHeight, 1280);
    EXPECT_EQ(o->screenshot, "a.png");
    EXPECT_DOUBLE_EQ(o->screenshotAfter, 2.5);
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_TRUE(o->debugConsole);
    EXPECT_EQ(o->assets, "/opt/a");
    EXPECT_EQ(o->region, "at");
    EXPECT_FALSE(o->headless);

    auto headless =
        AppOptions::Parse({"--headless", "--seed", "18446744073709551615", "--pref-int", "TotalDiamonds_=40",
                           "--pref-text", "building_order=18,1", "--pref-text", "empty="},
                          error);
    ASSERT_TRUE(headless) << error;
    EXPECT_EQ(headless->seed, 18446744073709551615ULL);
    EXPECT_EQ(headless->prefs.at("TotalDiamonds_"), engine::PrefValue(40));
    EXPECT_EQ(headless->prefs.at("building_order"), engine::PrefValue(std::string("18,1")));
    EXPECT_EQ(headless->prefs.at("empty"), engine::PrefValue(std::string()));

    auto defaults = AppOptions::Parse({}, error);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->windowWidth, 540);
    EXPECT_EQ(defaults->windowHeight, 960);
    EXPECT_FALSE(defaults->dataDir.empty());
    EXPECT_FALSE(defaults->seed.has_value());
    EXPECT_TRUE(defaults->prefs.empty());
}

TEST(AppOptionsTest, RefusesBadInputWithAReason) {
    const std::vector<std::vector<std::string>> bad{
        {"--window"},
        {"--window", "540"},
        {"--window", "0x960"},
        {"--window", "540x960x2"},
        {"--window", "axb"},
        {"--after", "3"},
        {"--screenshot", "a.png", "--after", "-1"},
        {"--after", "nan"},
        {"--screenshot"},
        {"--frobnicate"},
        {"--region", "AUT"},
        {"--region", "1A"},
        {"--assets"},
        {"--headless", "--seed", "-1"},
        {"--headless", "--seed", "12x"},
        {"--headless", "--seed", "18446744073709551616"},
        {"--headless", "--pref-int", "TotalDiamonds_"},
        {"--headless", "--pref-int", "=3"},
        {"--headless", "--pref-int", "TotalDiamonds_=lots"},
        {"--headless", "--pref-int", "TotalDiamonds_=4294967296"},
        {"--pref-text", "building_order=1"},
    };
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(AppOptions::Parse(args, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

TEST(AppOptionsTest, DataDirectoryFromTheEnvironmentWhenNotGiven) {
    const char* saved = std::getenv("PLINTHOR_DATA_DIR");
    const std::string keep = saved != nullptr ? saved : "";
    setenv("PLINTHOR_DATA_DIR", "/tmp/plinthor-from-env", 1);
    std::string error;
    auto o = AppOptions::Parse({}, error);
    auto flag = AppOptions::Parse({"--data-dir", "/tmp/flag"}, error);
    if (saved != nullptr) {
        setenv("PLINTHOR_DATA_DIR", keep.c_str(), 1);
    } else {
        unsetenv("PLINTHOR_DATA_DIR");
    }
    ASSERT_TRUE(o && flag) << error;
    EXPECT_EQ(o->dataDir, "/tmp/plinthor-from-env");
    EXPECT_EQ(flag->dataDir, "/tmp/flag");
}

} // namespace
} // namespace app
