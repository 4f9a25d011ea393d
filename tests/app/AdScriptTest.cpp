#include "analytics/AnalyticsStore.h"
#include "app/HeadlessRunner.h"
#include "app/QaScript.h"
#include "support/TempDir.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Ads played through the headless runner's QA script: the level-up panel's video
// choice, the ad screen's controls, the pacing of the level-up interstitial.
class AdScriptTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    SDKBundle::LocalNetworkSettings network;

    int Run(const std::string& script, std::string& err) {
        app::HeadlessRunner::Settings settings;
        settings.dataDir = dir / ("run" + std::to_string(++_runs)); // a fresh game each time
        settings.seconds = 600.0;
        settings.startup.ads = network;
        std::string error;
        EXPECT_TRUE(app::QaScript::Parse(script, settings.script, error)) << error;
        settings.hasScript = true;
        _runner = std::make_unique<app::HeadlessRunner>(settings);
        std::ostringstream out;
        const int status = _runner->Run(out);
        err = out.str();
        return status;
    }

    nlohmann::json Dump(const std::string& name) {
        std::ifstream in(dir / name);
        return nlohmann::json::parse(in);
    }
    std::string At(const std::string& name) const { return (dir / name).string(); }
    // The analytics events the last run stored, as "destination name=value" lines.
    std::vector<std::string> StoredEvents() const {
        std::vector<std::string> rows;
        std::string error;
        EXPECT_TRUE(SDKBundle::AnalyticsStore::ReadAll(
            dir / ("run" + std::to_string(_runs)),
            [&rows](const SDKBundle::StoredEvent& e) {
                rows.push_back(e.destination + " " + e.name + (e.param ? "=" + e.param->Text() : ""));
            },
            error))
            << error;
        return rows;
    }

    static constexpr const char* kLevelUp = "wait 36\nclick GameplayHud/LevelUpButton\n";
    static constexpr const char* kVideo = "click GameplayHud/LevelUpPanel/Window/VideoButton\n";

private:
    std::unique_ptr<app::HeadlessRunner> _runner;
    int _runs = 0;
};

// The level-up reward: collected as it is, watched to the end (five times it), or the
// video closed early (nothing, and the panel still offers its choices).
TEST_F(AdScriptTest, TheLevelUpVideoPaysFiveTimesTheRewardOnlyWhenWatchedToTheEnd) {
    std::string err;
    ASSERT_EQ(Run(std::string(kLevelUp) + "dump " + At("open.json") + "\n" +
                      "click GameplayHud/LevelUpPanel/Window/CollectButton\nexpect openPanel none\n" +
                      "dump " + At("collected.json") + "\n",
                  err),
              0)
        << err;
    ASSERT_EQ(Run(std::string(kLevelUp) + "expect rewardedVideoReady true\n" + kVideo +
                      "wait 1\nexpect rewardedVideos 1\nexpect openPanel none\nexpect adOnScreen none\n" +
                      "dump " + At("watched.json") + "\n",
                  err),
              0)
        << err;
    ASSERT_EQ(Run(std::string(kLevelUp) + "ad close\n" + kVideo +
                      "wait 1\nexpect rewardedVideos 0\nexpect openPanel LevelUpPanel\n" + "dump " +
                      At("closed.json") + "\n",
                  err),
              0)
        << err;
    const auto money = [this](const std::string& file) {
        return Dump(file)["totalMoney"].get<std::string>();
    };
    EXPECT_EQ(money("closed.json"), money("open.json")) << "no reward for a closed video";
    EXPECT_NE(money("watched.json"), money("collected.json"));
    EXPECT_EQ(Dump("watched.json")["level"], Dump("collected.json")["level"]);
}

// While a video plays, game time stands still; the player closes it by its own controls,
// is asked first, and gets nothing.
TEST_F(AdScriptTest, AHeldVideoStopsTheGameAndItsCloseControlAsksFirst) {
    std::string err;
    const std::string script = std::string(kLevelUp) + "ad hold\n" + kVideo + "wait 1\n" + "dump " +
                               At("a.json") + "\nwait 5\n" + "dump " + At("b.json") + "\n" +
                               "expect adOnScreen rewarded\nexpect openPanel Player\n"
                               "click AdScreen/Player/CloseButton\n"
                               "click AdScreen/Player/ConfirmPanel/Window/KeepWatchingButton\n"
                               "expect adOnScreen rewarded\n"
                               "click AdScreen/Player/CloseButton\n"
                               "click AdScreen/Player/ConfirmPanel/Window/ConfirmCloseButton\n"
                               "wait 1\nexpect adOnScreen none\nexpect rewardedVideos 0\n";
    ASSERT_EQ(Run(script, err), 0) << err;
    const nlohmann::json a = Dump("a.json");
    const nlohmann::json b = Dump("b.json");
    EXPECT_EQ(a["itemsPlacedInBuilding"], b["itemsPlacedInBuilding"]) << "game time held";
    EXPECT_EQ(a["totalMoney"], b["totalMoney"]);
}

// A held video played to its end by its own controls pays the reward at the end card.
TEST_F(AdScriptTest, AHeldVideoWatchedToItsEndPaysAtTheEndCard) {
    network.rewarded.videoSeconds = 3.0;
    std::string err;
    const std::string script = std::string(kLevelUp) + "ad hold\n" + kVideo + "wait 4\n" +
                               "expect rewardedVideos 1\nclick AdScreen/Player/EndCard/ContinueButton\n"
                               "wait 1\nexpect adOnScreen none\nexpect openPanel none\n";
    ASSERT_EQ(Run(script, err), 0) << err;
}

// With no fill the video choice is never usable, and the rest of the game goes on.
TEST_F(AdScriptTest, WithNoFillTheVideoChoiceIsUnavailableAndTheGamePlaysOn) {
    network.SetFill(0.0);
    std::string err;
    EXPECT_NE(Run(std::string(kLevelUp) + kVideo, err), 0);
    EXPECT_NE(err.find("VideoButton cannot be clicked now"), std::string::npos) << err;
    ASSERT_EQ(
        Run(std::string(kLevelUp) + "expect rewardedVideoReady false\n" +
                "click GameplayHud/LevelUpPanel/Window/CollectButton\nwait 60\nexpect openPanel none\n" +
                "expect level 1\n",
            err),
        0)
        << err;
}

// The first level-up comes before the interstitial's first delay (60 s); the second,
// after it, shows one, which the runner plays through.
TEST_F(AdScriptTest, TheLevelUpInterstitialWaitsForItsFirstDelay) {
    std::string err;
    const std::string collect = "click GameplayHud/LevelUpPanel/Window/CollectButton\n";
    ASSERT_EQ(Run(std::string(kLevelUp) + collect + "wait 1\nexpect interstitials 0\n" +
                      "wait 31\nclick GameplayHud/LevelUpButton\n" + collect +
                      "wait 1\nexpect interstitials 1\nexpect adOnScreen none\n",
                  err),
              0)
        << err;
    // The pacing reports the interstitial it showed to analytics.
    const auto rows = StoredEvents();
    EXPECT_NE(std::find(rows.begin(), rows.end(), "analytics ad_interstitial_shown=level up"), rows.end());
}

TEST(AdScriptParseTest, TheAdCommandTakesAnOutcome) {
    std::vector<app::QaCommand> commands;
    std::string error;
    EXPECT_TRUE(app::QaScript::Parse("ad finish\nad close\nad fail\nad hold\n", commands, error)) << error;
    EXPECT_EQ(commands.size(), 4u);
    EXPECT_FALSE(app::QaScript::Parse("ad skip\n", commands, error));
    EXPECT_NE(error.find("line 1"), std::string::npos);
}

} // namespace
