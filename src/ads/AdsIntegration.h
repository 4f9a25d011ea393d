#pragma once

#include "ads/AdsCallbacks.h"
#include "engine/Behaviour.h"

#include <functional>
#include <string>
#include <vector>

class AdsEventReporter;
class RewardReceiver;

namespace SDKBundle {
class AdsHandler;
}

// The game's single entry to advertising; one object that survives scene changes (a
// second copy destroys itself). It starts the ad network handler, keeps one rewarded
// video and one interstitial loaded, decides whether an interstitial may be shown now
// (the pacing settings), plays a rewarded video for a reward button and hands the
// reward back to that button, switches every reward button as a video comes and goes,
// and counts rewarded videos and play time in the settings.
class AdsIntegration : public engine::Cloneable<AdsIntegration, engine::Behaviour>,
                       public SDKBundle::IAdsModule,
                       public SDKBundle::IBannerModule,
                       public SDKBundle::IInterstitialModule,
                       public SDKBundle::IRewardedVideoModule {
public:
    // The live one, or nullptr; cleared when it is destroyed.
    static AdsIntegration* Instance;

    // Ad unit identifiers (only element 0 of each is used; banners are only handed over).
    // Configuration values: the release ones replace element 0 at creation, and in a
    // development build the test ones replace them.
    std::vector<std::string> interIds{""};
    std::vector<std::string> rvIds{""};
    std::vector<std::string> bannerIds{""};
    std::string releaseInterId = "4f1c2a9e7b3d4c8e9a0b1c2d3e4f5a6b";
    std::string releaseRvId = "9e8d7c6b5a4f4e3d8c2b1a0f9e8d7c6b";
    std::string releaseBannerId = "0a1b2c3d4e5f4a6b8c7d9e0f1a2b3c4d";
    std::string testInterId = "d0c0ffee11aa4b2c9d3e5f7a8b6c4d2e";
    std::string testRvId = "d0c0ffee22bb4c3d8e4f6a7b9c5d3e1f";
    bool developmentBuild = false;
    // The conversion-attribution service's developer key and iOS app identifier (settings).
    std::string attributionDevKey;
    std::string attributionIosAppId;

    bool flagInit = false;
    bool rvLoaded = false;
    bool flagFirstRV = false;
    bool flagFirsInt = false;
    float startTime = 0.0f;
    float lastTime = 0.0f;
    float rVShownTime = 0.0f;

    // The button whose video is playing; nullptr once its reward is granted.
    RewardReceiver* referenceReward = nullptr;
    // The reward buttons of the game screen (the list object of its RVListManager).
    std::vector<RewardReceiver*>* allRewardButtons = nullptr;

    // The player's level (wired by the game scene).
    std::function<int()> currentLevel;
    // Told when a rewarded video comes on screen (the offline earnings then ignore the
    // return of focus it causes on a phone); wired by the game scene.
    std::function<void()> rewardedVideoShown;
    // Where the analytics events go; nullptr: not reported.
    AdsEventReporter* reporter = nullptr;

    ~AdsIntegration() override;

    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;

    // The handler in use: the SDK bundle's, unless one was given.
    SDKBundle::AdsHandler* Handler() const;
    void UseHandler(SDKBundle::AdsHandler* handler) { _handler = handler; }

    // Asks for an interstitial; the pacing decides whether one is shown.
    void showInterstitial();
    // Plays a rewarded video for `btn`, which gets the reward if the player earns it.
    void showRewarded(RewardReceiver& btn);
    void checkButtonsStatus();
    void repeatedRequest();
    // A button going away: it is no longer asked or rewarded.
    void Forget(RewardReceiver& btn);

    // An ad is on the screen (from its "shown" to its close or failure).
    bool AdOnScreen() const { return _adOnScreen; }
    // Interstitials asked for by the game, and those the pacing let through to the
    // handler, since creation (for the debug console and tests).
    int InterstitialRequests() const { return _interstitialRequests; }
    int InterstitialShows() const { return _interstitialShows; }

    void AdsModuleInitialized() override;
    void AdsModuleFailedToInitialize(const std::string& error) override;

    void BannerLoaded(const std::string&, SDKBundle::BannerPosition) override {}
    void BannerFailedToLoad(const std::string&, SDKBundle::BannerPosition) override {}
    void BannerDisplayed(const std::string&, SDKBundle::BannerPosition) override {}
    void BannerFailedToDisplay(const std::string&, SDKBundle::BannerPosition) override {}
    void BannerClicked(const std::string&, SDKBundle::BannerPosition) override {}
    void BannerAdClosed(const std::string&, SDKBundle::BannerPosition) override {}
    void BannerCollapsed(const std::string&, SDKBundle::BannerPosition) override {}

    void InterstitialAdLoaded(const std::string& adUnit) override;
    void InterstitialAdFailedToLoad(const std::string& adUnit) override;
    void InterstitialShown(const std::string& adUnit) override;
    void InterstitialAdFailedToShow(const std::string& adUnit) override;
    void InterstitialClosed(const std::string& adUnit) override;
    void InterstitialClicked(const std::string& adUnit) override;

    void RewardedVideoLoaded(const std::string& adUnit) override;
    void RewardedVideoFailedToLoad(const std::string& adUnit) override;
    void RewardedVideoShown(const std::string& adUnit) override;
    void RewardedVideoFailedToShow(const std::string& adUnit) override;
    void RewardedVideoRewardUser(const std::string& adUnit) override;
    void RewardedVideoClosed(const std::string& adUnit) override;
    void RewardedVideoClicked(const std::string& adUnit) override;

private:
    float GameClock() const;
    float RealClock() const;
    void interstitialConditions();
    void AccountPlayTime();
    void CountRewardedMilestones(int count);
    void SetAllButtons(bool enabled);

    SDKBundle::AdsHandler* _handler = nullptr;
    bool _adOnScreen = false;
    // A rewarded show was asked and has not been answered yet.
    bool _rewardedPending = false;
    int _interstitialRequests = 0;
    int _interstitialShows = 0;
};
