/*
 * Plays rewarded videos and interstitials through the local network and checks what the screen
 * shows, how the game's clock and volume react and when the ad leaves the screen. The fixture puts
 * network and player into one world; Show() requests an ad, runs a second and shows it, and the
 * tests then press buttons by path and step frames. Sixty frames count as a second, and one frame
 * more is stepped where a limit has to be passed.
 */
#include "ui/AdScreen.h"

#include "ads/LocalMediationNetwork.h"
#include "engine/AudioListener.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/TestDriver.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "scenes/AdScreenLayout.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using SDKBundle::AdType;

// The ad player over the game screen, driven by the local network's ad on screen.
class AdScreenTest : public ::testing::Test {
protected:
    engine::World world;
    engine::TestDriver driver{world};
    SDKBundle::LocalMediationNetwork* network = nullptr;
    UiScripts::AdScreen* screen = nullptr;

    void SetUp() override {
        network = &world.CreateObject("Network").AddComponent<SDKBundle::LocalMediationNetwork>();
        screen = &scenes::BuildAdScreen(world);
        network->Initialize("inter", {});
        driver.StepFrames(1);
    }
    void Show(AdType format) {
        format == AdType::REWARDEDVIDEO ? network->RequestRewardedVideo("rv", {})
                                        : network->RequestInterstitial("inter", "", "");
        driver.RunFor(1.0);
        format == AdType::REWARDEDVIDEO ? network->ShowRewardedVideo("rv", "")
                                        : network->ShowInterstitial("inter");
        driver.StepFrames(1);
    }
    // Takes a path below the player's root, which must name an existing object; hidden ones are
    // looked up too, as Shown() has to report on them.
    engine::GameObject& At(const std::string& path) {
        return *world.Find(std::string(kAdScreenRoot) + "/" + path, true);
    }
    bool Shown(const std::string& path) { return At(path).ActiveInHierarchy(); }
    bool Press(const std::string& path) { return At(path).GetComponent<engine::Button>()->Click(); }
    const std::string& Text(const std::string& path) { return At(path).GetComponent<engine::Text>()->text; }
};

TEST_F(AdScreenTest, ARewardedVideoHoldsTheGameAndPaysOnlyAtItsEnd) {
    // A volume other than 1 proves at the end that the earlier setting came back and not a
    // default.
    engine::AudioListener::SetVolume(world, 0.7f);
    Show(AdType::REWARDEDVIDEO);
    ASSERT_TRUE(Shown("Player"));
    EXPECT_EQ(world.time().timeScale, 0.0f);
    EXPECT_EQ(engine::AudioListener::Volume(world), 0.0f);
    EXPECT_EQ(Text("Player/Kind"), "REWARDED VIDEO");
    EXPECT_EQ(Text("Player/Countdown"), "Reward in 15 s");

    ASSERT_TRUE(Press("Player/CloseButton"));
    EXPECT_TRUE(Shown("Player/ConfirmPanel")) << "asked before closing";
    // Two seconds: a countdown that kept running would read 13 s by now.
    driver.StepFrames(120);
    EXPECT_EQ(Text("Player/Countdown"), "Reward in 15 s") << "the video holds while asking";
    ASSERT_TRUE(Press("Player/ConfirmPanel/Window/KeepWatchingButton"));
    // The full 15 seconds are still due, because the time spent on the question did not count.
    driver.StepFrames(15 * 60 + 1);
    // The ad stays on screen after the reward is earned, until the end card's button is pressed.
    EXPECT_TRUE(network->OnScreen()->rewardEarned);
    EXPECT_EQ(Text("Player/Countdown"), "Reward earned!");
    EXPECT_FALSE(Shown("Player/CloseButton"));
    ASSERT_TRUE(Press("Player/EndCard/ContinueButton"));
    driver.StepFrames(1);
    EXPECT_FALSE(Shown("Player"));
    EXPECT_EQ(network->OnScreen(), nullptr);
    EXPECT_EQ(world.time().timeScale, 1.0f);
    EXPECT_EQ(engine::AudioListener::Volume(world), 0.7f);
}

TEST_F(AdScreenTest, ClosingARewardedVideoEarlyEndsItWithoutTheReward) {
    Show(AdType::REWARDEDVIDEO);
    // One second in, far short of the 15 that earn the reward.
    driver.StepFrames(60);
    ASSERT_TRUE(Press("Player/CloseButton"));
    ASSERT_TRUE(Press("Player/ConfirmPanel/Window/ConfirmCloseButton"));
    EXPECT_EQ(network->OnScreen(), nullptr);
    EXPECT_FALSE(Shown("Player"));
    EXPECT_EQ(world.time().timeScale, 1.0f);
}

TEST_F(AdScreenTest, AnInterstitialCanBeClosedOnceItsWaitIsOver) {
    Show(AdType::INTERSTITIAL);
    EXPECT_EQ(Text("Player/Kind"), "AD");
    EXPECT_FALSE(Shown("Player/CloseButton"));
    EXPECT_EQ(Text("Player/Countdown"), "You can close this ad in 3");
    // 181 frames, one past the three seconds in the countdown.
    driver.StepFrames(3 * 60 + 1);
    ASSERT_TRUE(Press("Player/CloseButton"));
    EXPECT_EQ(network->OnScreen(), nullptr);
    EXPECT_FALSE(Shown("Player"));
}

TEST_F(AdScreenTest, AVideoSetToEndEarlyStopsHalfwayWithoutItsReward) {
    SDKBundle::LocalNetworkSettings s;
    s.rewarded.endsEarly = true;
    network->Configure(s);
    Show(AdType::REWARDEDVIDEO);
    // Half of 15 seconds is 7.5: after 420 frames, or 7 s, the ad still runs, and after 480, or 8
    // s, it has ended.
    driver.StepFrames(7 * 60);
    ASSERT_NE(network->OnScreen(), nullptr);
    driver.StepFrames(60);
    EXPECT_EQ(network->OnScreen(), nullptr);
    EXPECT_FALSE(Shown("Player"));
}

} // namespace
