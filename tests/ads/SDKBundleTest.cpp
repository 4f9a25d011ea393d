/*
 * Checks the log filter, the consent region lookup and the popup's scaling rule, mostly through
 * tables of cases. The filter tests write through the static log functions and read the lines back
 * from the engine's log, which they share with the rest of the process, so the fixture clears that
 * log and puts the filter level back. The other tests call static functions and need no set-up.
 */
#include "ads/GDPRController.h"
#include "ads/GDPRManager.h"
#include "analytics/SDKBundleLogs.h"
#include "analytics/SDKBundleVersion.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

namespace {

using SDKBundle::SDKBundleLogs;
using Level = SDKBundleLogs::LogLevel;

class SDKBundleLogsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::EngineLog().Clear(); }
    // The level is static and would carry over into later tests, where a stricter filter would
    // hide their lines.
    void TearDown() override { SDKBundleLogs::SetLogLevel(Level::ALL); }
};

TEST_F(SDKBundleLogsTest, TheFilterPassesLinesAtOrAboveItsLevelWithThePrefix) {
    // A warning has the rank of DEBUG, which lies above INFO: with the filter at DEBUG the info
    // line is dropped and the warning passes.
    const struct {
        Level filter;
        bool info, debugWarning, error;
    } cases[] = {
        {Level::ALL, true, true, true},
        {Level::INFO, true, true, true},
        {Level::DEBUG, false, true, true},
        {Level::ERROR, false, false, true},
        {Level::OFF, false, false, false},
    };
    for (const auto& c : cases) {
        // Without this the lines of an earlier case would still be found, and the version line
        // would count more than once.
        engine::EngineLog().Clear();
        SDKBundleLogs::SetLogLevel(c.filter);
        SDKBundleLogs::Log("an info line", Level::INFO);
        SDKBundleLogs::LogWarning("a warning line");
        SDKBundleLogs::LogError("an error line");
        // Written even with the filter at OFF, as the count below expects it in each case.
        SDKBundleLogs::LogVersion();
        const int level = static_cast<int>(c.filter);
        EXPECT_EQ(engine::EngineLog().Contains("SDKBundleLog : an info line"), c.info) << level;
        EXPECT_EQ(engine::EngineLog().Contains("SDKBundleLog : a warning line"), c.debugWarning) << level;
        EXPECT_EQ(engine::EngineLog().Contains("SDKBundleLog : an error line"), c.error) << level;
        EXPECT_EQ(engine::EngineLog().Count("SDK Bundle Version : 1.8.0"), 1u) << "always, without the prefix";
        EXPECT_FALSE(engine::EngineLog().Contains("SDKBundleLog : SDK Bundle"));
    }
}

TEST(GDPRManagerTest, RegionsMatchExactlyAndCaseSensitively) {
    // "de" fails on case alone, and "GBR" shows that starting with a listed code is not enough.
    // Both "GB" and "UK" count.
    const struct {
        const char* region;
        bool consent;
    } cases[] = {{"GB", true}, {"UK", true}, {"DE", true}, {"AT", true}, {"US", false},
                 {"", false},  {"de", false}, {"GBR", false}, {"NO", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(SDKBundle::GDPRManager::IsConsentRegion(c.region), c.consent) << c.region;
    }
    // Pins positions in the list, so inserting or reordering regions before "GB" fails here.
    EXPECT_EQ(SDKBundle::GDPRManager::IndexOf("AT"), 0);
    EXPECT_EQ(SDKBundle::GDPRManager::IndexOf("GB"), 29);
}

TEST(GDPRControllerTest, OnlySmallScreensScaleThePopupDown) {
    // Measured against 540x960, which needs no scaling, 480x1280 is short in width only and
    // 720x800 in height only.
    EXPECT_TRUE(SDKBundle::GDPRController::NeedsScaleDown(480, 1280));
    EXPECT_TRUE(SDKBundle::GDPRController::NeedsScaleDown(720, 800));
    EXPECT_FALSE(SDKBundle::GDPRController::NeedsScaleDown(1080, 1920));
    EXPECT_FALSE(SDKBundle::GDPRController::NeedsScaleDown(540, 960));
}

} // namespace
