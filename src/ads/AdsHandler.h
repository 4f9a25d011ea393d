#pragma once

#include "ads/AdType.h"
#include "ads/AdsCallbacks.h"

#include <string>
#include <vector>

namespace SDKBundle {

// The one object through which the game talks to the ad-mediation SDK: initialise,
// request, show, readiness and consent. It does not retry by itself; the ad pacing
// asks for loads again on its timer.
class AdsHandler {
public:
    virtual ~AdsHandler() = default;

    IInterstitialModule* interstitialCallbacks = nullptr;
    IRewardedVideoModule* rewardedVideoCallbacks = nullptr;
    IBannerModule* bannerCallbacks = nullptr;
    IAdsModule* adsCallback = nullptr;

    virtual void InitializeAds(const std::vector<std::string>& inter, const std::vector<std::string>& banner,
                               const std::vector<std::string>& rv, IAdsModule* callbacks) = 0;
    virtual void GrantGDPR(bool status) = 0;
    virtual void ShowInterstitial(const std::string& interUnit) = 0;
    virtual void RequestInterstitial(const std::string& interUnit) = 0;
    virtual void ShowRewardedVideo(const std::string& rvUnit) = 0;
    virtual void RequestRewardedVideo(const std::string& rvUnit) = 0;
    virtual void ShowBanner(const std::string& bannerUnit, BannerPosition position) = 0;
    virtual void DestroyBanner(const std::string& bannerUnit, BannerPosition position) = 0;
    virtual void RequestBanner(const std::string& bannerUnit, BannerPosition position) = 0;
    virtual bool InterAdUnitReady(const std::string& unit) const = 0;
    virtual bool RVAdUnitReady(const std::string& unit) const = 0;
    virtual bool BannerAdUnitReady(const std::string& unit) const = 0;
    virtual bool IsPlacementReadyVorlan(const std::string& placement, AdType type) const = 0;
};

} // namespace SDKBundle
