/*
 * Abstract interfaces through which ad events reach the game: one for the start-up result and one
 * for each ad format. Each ad event names its ad unit, and the banner events add the position, so
 * one receiver can tell several ads apart. AdsIntegration implements all four.
 */
#pragma once

#include "ads/AdType.h"

#include <string>

namespace SDKBundle {

// The four receivers of the ad network handler's events. Each is optional: the handler
// calls one only while it is set. All calls come on the main thread.

class IAdsModule {
public:
    // Virtual, so that deleting an implementer through this interface also runs the implementer's
    // own destructor.
    virtual ~IAdsModule() = default;
    virtual void AdsModuleInitialized() = 0;
    virtual void AdsModuleFailedToInitialize(const std::string& error) = 0;
};

class IBannerModule {
public:
    virtual ~IBannerModule() = default;
    virtual void BannerLoaded(const std::string& adUnit, BannerPosition position) = 0;
    virtual void BannerFailedToLoad(const std::string& adUnit, BannerPosition position) = 0;
    virtual void BannerDisplayed(const std::string& adUnit, BannerPosition position) = 0;
    virtual void BannerFailedToDisplay(const std::string& adUnit, BannerPosition position) = 0;
    virtual void BannerClicked(const std::string& adUnit, BannerPosition position) = 0;
    virtual void BannerAdClosed(const std::string& adUnit, BannerPosition position) = 0;
    virtual void BannerCollapsed(const std::string& adUnit, BannerPosition position) = 0;
};

class IInterstitialModule {
public:
    virtual ~IInterstitialModule() = default;
    virtual void InterstitialAdLoaded(const std::string& adUnit) = 0;
    virtual void InterstitialAdFailedToLoad(const std::string& adUnit) = 0;
    virtual void InterstitialShown(const std::string& adUnit) = 0;
    // AdsIntegration lifts its block on further ads only on this event or on InterstitialClosed,
    // so one of them has to follow each InterstitialShown.
    virtual void InterstitialAdFailedToShow(const std::string& adUnit) = 0;
    virtual void InterstitialClosed(const std::string& adUnit) = 0;
    virtual void InterstitialClicked(const std::string& adUnit) = 0;
};

class IRewardedVideoModule {
public:
    virtual ~IRewardedVideoModule() = default;
    virtual void RewardedVideoLoaded(const std::string& adUnit) = 0;
    virtual void RewardedVideoFailedToLoad(const std::string& adUnit) = 0;
    virtual void RewardedVideoShown(const std::string& adUnit) = 0;
    virtual void RewardedVideoFailedToShow(const std::string& adUnit) = 0;
    // Has to arrive before RewardedVideoClosed: AdsIntegration forgets the waiting button on
    // close, and a later reward event then pays nobody.
    virtual void RewardedVideoRewardUser(const std::string& adUnit) = 0;
    virtual void RewardedVideoClosed(const std::string& adUnit) = 0;
    virtual void RewardedVideoClicked(const std::string& adUnit) = 0;
};

} // namespace SDKBundle
