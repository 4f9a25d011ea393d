/*
 * Declares the callbacks by which the ad-mediation SDK reports its start and the course of
 * interstitials, rewarded videos and banners. An implementer is handed over through
 * MediationSdk::SetListener and must override every event, as each is pure virtual. The ad unit
 * comes first in each call, so one listener can serve several units and tell them apart by that
 * string.
 */
#pragma once

#include <string>

namespace SDKBundle {

// The events of the ad-mediation SDK, delivered on the main thread in a later frame
// than the call that caused them.
class MediationSdkListener {
public:
    virtual ~MediationSdkListener() = default;

    virtual void OnSdkInitialized(const std::string& adUnit) = 0;

    virtual void OnInterstitialLoaded(const std::string& adUnit) = 0;
    virtual void OnInterstitialFailed(const std::string& adUnit, const std::string& error) = 0;
    // Expiry is an event apart from a failed load, so a listener that tracks ready units has to
    // handle both.
    virtual void OnInterstitialExpired(const std::string& adUnit) = 0;
    virtual void OnInterstitialShown(const std::string& adUnit) = 0;
    // The interstitial could not be played although it was loaded.
    virtual void OnInterstitialFailedToPlay(const std::string& adUnit, const std::string& error) = 0;
    virtual void OnInterstitialClicked(const std::string& adUnit) = 0;
    virtual void OnInterstitialDismissed(const std::string& adUnit) = 0;

    virtual void OnRewardedVideoLoaded(const std::string& adUnit) = 0;
    virtual void OnRewardedVideoFailed(const std::string& adUnit, const std::string& error) = 0;
    virtual void OnRewardedVideoExpired(const std::string& adUnit) = 0;
    virtual void OnRewardedVideoShown(const std::string& adUnit) = 0;
    virtual void OnRewardedVideoFailedToPlay(const std::string& adUnit, const std::string& error) = 0;
    // The reward arrives apart from the closed event, so closing alone does not tell a listener
    // that a reward was earned.
    virtual void OnRewardedVideoReceivedReward(const std::string& adUnit, const std::string& label,
                                               float amount) = 0;
    virtual void OnRewardedVideoClosed(const std::string& adUnit) = 0;
    virtual void OnRewardedVideoLeavingApplication(const std::string& adUnit) = 0;

    virtual void OnBannerLoaded(const std::string& adUnit, float height) = 0;
    virtual void OnBannerFailed(const std::string& adUnit, const std::string& error) = 0;
    virtual void OnBannerClicked(const std::string& adUnit) = 0;
    virtual void OnBannerExpanded(const std::string& adUnit) = 0;
    virtual void OnBannerCollapsed(const std::string& adUnit) = 0;
};

} // namespace SDKBundle
