/*
 * Drives the ads handler against a simulated mediation network living in a stepped world, and
 * checks what the game hears back. Requests and shows go from the handler to the network
 * component, whose answers arrive as the driver advances frames; the handler passes them on to one
 * recorder that keeps them in order. Tests act, step, then compare the whole recorded list, so a
 * missing, extra or reordered callback fails. Start wires these parts together; the test of a
 * start without units does it by hand.
 */
#include "ads/MediationAdsHandler.h"

#include "ads/AdsCallbacks.h"
#include "ads/LocalMediationNetwork.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestDriver.h"
#include "engine/World.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using SDKBundle::AdType;
using SDKBundle::BannerPosition;
using SDKBundle::MediationAdsHandler;
using SDKBundle::MediationSdkListener;

// Every callback the handler makes, in order, as "Name unit".
class Recorder : public SDKBundle::IAdsModule,
                 public SDKBundle::IInterstitialModule,
                 public SDKBundle::IRewardedVideoModule {
public:
    // Tests clear this between phases, so that a comparison covers just the calls made since.
    std::vector<std::string> calls;
    void AdsModuleInitialized() override { calls.push_back("Initialized"); }
    void AdsModuleFailedToInitialize(const std::string& e) override {
        // Here the error text takes the place of the unit.
        calls.push_back("FailedToInitialize " + e);
    }
    void InterstitialAdLoaded(const std::string& u) override { calls.push_back("InterLoaded " + u); }
    void InterstitialAdFailedToLoad(const std::string& u) override {
        calls.push_back("InterFailedToLoad " + u);
    }
    void InterstitialShown(const std::string& u) override { calls.push_back("InterShown " + u); }
    void InterstitialAdFailedToShow(const std::string& u) override {
        calls.push_back("InterFailedToShow " + u);
    }
    void InterstitialClosed(const std::string& u) override { calls.push_back("InterClosed " + u); }
    void InterstitialClicked(const std::string& u) override { calls.push_back("InterClicked " + u); }
    void RewardedVideoLoaded(const std::string& u) override { calls.push_back("RvLoaded " + u); }
    void RewardedVideoFailedToLoad(const std::string& u) override { calls.push_back("RvFailedToLoad " + u); }
    void RewardedVideoShown(const std::string& u) override { calls.push_back("RvShown " + u); }
    void RewardedVideoFailedToShow(const std::string& u) override { calls.push_back("RvFailedToShow " + u); }
    void RewardedVideoRewardUser(const std::string& u) override { calls.push_back("RvReward " + u); }
    void RewardedVideoClosed(const std::string& u) override { calls.push_back("RvClosed " + u); }
    void RewardedVideoClicked(const std::string& u) override { calls.push_back("RvClicked " + u); }
};

class MediationAdsHandlerTest : public ::testing::Test {
protected:
    // Declared before the world, so it is destroyed after it: the network component it was given
    // goes away while the handler still exists.
    std::unique_ptr<MediationAdsHandler> handler;
    engine::World world;
    // Built from the world, so it must stay below it; members are initialised in declaration
    // order.
    engine::TestDriver driver{world};
    // Points at a component created in the world; the fixture does not own it.
    SDKBundle::LocalMediationNetwork* network = nullptr;
    Recorder recorder;

    // Settings and consent go in before InitializeAds, so the network starts with them. The
    // closing frame lets the start-up answer arrive, after which the recorder holds "Initialized".
    // The log is cleared first, so that log checks see only lines from this start on.
    void Start(SDKBundle::LocalNetworkSettings settings = {}, bool consent = false) {
        engine::EngineLog().Clear();
        network = &world.CreateObject("Network").AddComponent<SDKBundle::LocalMediationNetwork>();
        network->Configure(settings);
        handler = std::make_unique<MediationAdsHandler>(network);
        handler->interstitialCallbacks = &recorder;
        handler->rewardedVideoCallbacks = &recorder;
        handler->GrantGDPR(consent);
        handler->InitializeAds({"inter"}, {"banner"}, {"rv"}, &recorder);
        driver.StepFrames(1);
    }
    // Steps past the load latency.
    void Load() { driver.RunFor(1.0); }
};

TEST_F(MediationAdsHandlerTest, AdsAreReadyFromTheirLoadUntilTheyCloseAndAShowOfWhatIsNotReadyIsRefused) {
    Start();
    ASSERT_EQ(recorder.calls, std::vector<std::string>{"Initialized"});
    recorder.calls.clear();
    // Nothing has been requested yet. The refusal must come from within the call itself, as no
    // frame is stepped before the check.
    handler->ShowRewardedVideo("rv");
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"RvFailedToShow rv"}) << "refused at once";
    EXPECT_EQ(network->OnScreen(), nullptr);

    recorder.calls.clear();
    // Both loads finish within the same Load, and the list below expects them in request order:
    // the rewarded video, then the interstitial.
    handler->RequestRewardedVideo("rv");
    handler->RequestInterstitial("inter");
    Load();
    EXPECT_TRUE(handler->IsPlacementReadyVorlan("rv", AdType::REWARDEDVIDEO));
    EXPECT_TRUE(handler->InterAdUnitReady("inter"));
    handler->ShowRewardedVideo("rv");
    driver.StepFrames(1);
    EXPECT_TRUE(handler->RVAdUnitReady("rv")) << "ready while on screen";
    // Closed one frame after it was shown, so the list below has RvClosed without an RvReward
    // before it.
    network->Dismiss();
    driver.StepFrames(1);
    EXPECT_FALSE(handler->RVAdUnitReady("rv"));
    // No new request was made since the close, so this show is refused at once, like the first
    // one.
    handler->ShowRewardedVideo("rv");
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"RvLoaded rv", "InterLoaded inter", "RvShown rv",
                                                        "RvClosed rv", "RvFailedToShow rv"}));
    EXPECT_TRUE(engine::EngineLog().Contains("SDKBundleLog : RV loaded"));
}

TEST_F(MediationAdsHandlerTest, ReadyListsHoldAUnitOnceAndBannersAreNeverPlacementReady) {
    Start();
    // Calls the network's callbacks directly on the handler, which lets the test send duplicates
    // and expiries at will.
    MediationSdkListener& sdk = *handler;
    sdk.OnRewardedVideoLoaded("rv");
    sdk.OnRewardedVideoLoaded("rv");
    sdk.OnInterstitialLoaded("inter");
    sdk.OnInterstitialLoaded("inter");
    EXPECT_EQ(handler->RVsReadyUnits, std::vector<std::string>{"rv"});
    EXPECT_EQ(handler->InterstitialsReadyUnits, std::vector<std::string>{"inter"});
    sdk.OnInterstitialExpired("inter");
    sdk.OnRewardedVideoExpired("rv");
    EXPECT_FALSE(handler->InterAdUnitReady("inter")) << "an interstitial expires";
    EXPECT_TRUE(handler->RVAdUnitReady("rv")) << "a rewarded video stays ready";

    handler->RequestBanner("banner", BannerPosition::BOTTOM);
    ASSERT_EQ(handler->BannersReadyUnits.size(), 1u);
    // Set by hand, as no frame is stepped for the banner to load. With the banner ready, the
    // refusal by IsPlacementReadyVorlan can only come from its ad type.
    handler->BannersReadyUnits[0].isReady = true;
    EXPECT_TRUE(handler->BannerAdUnitReady("banner"));
    EXPECT_FALSE(handler->IsPlacementReadyVorlan("banner", AdType::BANNER));
    // The codes do not follow the order of the names, so each pair is pinned. The last row casts
    // the raw value 9 and expects 0, the same code as TOPLEFT.
    const std::pair<BannerPosition, int> codes[] = {
        {BannerPosition::TOP, 1},         {BannerPosition::TOPLEFT, 0},       {BannerPosition::TOPRIGHT, 2},
        {BannerPosition::CENTER, 3},      {BannerPosition::BOTTOM, 5},        {BannerPosition::BOTTOMLEFT, 4},
        {BannerPosition::BOTTOMRIGHT, 6}, {static_cast<BannerPosition>(9), 0}};
    for (const auto& [position, code] : codes) {
        EXPECT_EQ(MediationAdsHandler::ConvertPosition(position), code) << static_cast<int>(position);
    }
}

TEST_F(MediationAdsHandlerTest, WithoutAnyUnitTheNetworkIsNotStarted) {
    // Start passes one unit of each kind, so this test sets up the network and the handler itself.
    network = &world.CreateObject("Network").AddComponent<SDKBundle::LocalMediationNetwork>();
    handler = std::make_unique<MediationAdsHandler>(network);
    engine::EngineLog().Clear();
    handler->InitializeAds({}, {}, {""}, &recorder);
    // Runs as long as Load does, so that a start that came late would show as well.
    driver.RunFor(1.0);
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_FALSE(network->Initialized());
    EXPECT_TRUE(engine::EngineLog().Contains("cannot be initialised without any ad unit"));
}

TEST_F(MediationAdsHandlerTest, ConsentGivenBeforeTheStartReachesTheNetwork) {
    Start({}, true);
    EXPECT_TRUE(network->Consent());
}

TEST_F(MediationAdsHandlerTest, ConsentGivenAfterTheStartIsOnlyStored) {
    Start({}, false);
    handler->GrantGDPR(true);
    EXPECT_TRUE(handler->Granted());
    EXPECT_FALSE(network->Consent()) << "the partners hear of it at the next launch";
}

TEST_F(MediationAdsHandlerTest, LoadAndPlayFailuresComeBackWithTheirEvents) {
    SDKBundle::LocalNetworkSettings s;
    // No fill makes the interstitial's load fail, while the rewarded video loads and then fails
    // when played.
    s.interstitial.fill = 0.0;
    s.rewarded.showFailure = 1.0;
    Start(s);
    recorder.calls.clear();
    handler->RequestInterstitial("inter");
    handler->RequestRewardedVideo("rv");
    Load();
    // The video is loaded, so the handler accepts this show; the failure comes from the network,
    // not from the readiness check.
    handler->ShowRewardedVideo("rv");
    driver.StepFrames(1);
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"InterFailedToLoad inter", "RvLoaded rv", "RvFailedToShow rv"}));
    EXPECT_FALSE(handler->RVAdUnitReady("rv")) << "a video that failed to play is used up";
}

} // namespace
