#pragma once

#include "ads/AdsHandler.h"
#include "ads/MediationBannerObject.h"
#include "ads/MediationSdkListener.h"

#include <string>
#include <vector>

namespace SDKBundle {

class MediationSdk;

// The ad network handler over the ad-mediation SDK. It keeps, per format, the units
// that have an ad loaded, turns the SDK's events into calls on the four receivers, and
// refuses to show what is not ready (the format's "failed to show" comes at once).
class MediationAdsHandler : public AdsHandler, public MediationSdkListener {
public:
    // `sdk` may be nullptr (no network wired): initialisation then logs an error.
    explicit MediationAdsHandler(MediationSdk* sdk);
    ~MediationAdsHandler() override;

    std::vector<std::string> InterstitialsUnits;
    std::vector<std::string> InterstitialsReadyUnits;
    std::vector<std::string> BannersUnits;
    std::vector<MediationBannerObject> BannersReadyUnits;
    std::vector<std::string> RVsUnits;
    std::vector<std::string> RVsReadyUnits;
    bool hasConsent = false;

    void InitializeAds(const std::vector<std::string>& inter, const std::vector<std::string>& banner,
                       const std::vector<std::string>& rv, IAdsModule* callbacks) override;
    void GrantGDPR(bool status) override;
    void ShowInterstitial(const std::string& interUnit) override;
    void RequestInterstitial(const std::string& interUnit) override;
    void ShowRewardedVideo(const std::string& rvUnit) override;
    void RequestRewardedVideo(const std::string& rvUnit) override;
    void ShowBanner(const std::string& bannerUnit, BannerPosition position) override;
    void DestroyBanner(const std::string& bannerUnit, BannerPosition position) override;
    void RequestBanner(const std::string& bannerUnit, BannerPosition position) override;
    bool InterAdUnitReady(const std::string& unit) const override;
    bool RVAdUnitReady(const std::string& unit) const override;
    bool BannerAdUnitReady(const std::string& unit) const override;
    bool IsPlacementReadyVorlan(const std::string& placement, AdType type) const override;

    bool IsPlacementReady(const std::string& placement, AdType type) const;
    // Consent as last granted by the SDK bundle.
    bool Granted() const { return hasConsent; }
    // The SDK reported itself initialised.
    bool Initialized() const { return _initialized; }

    // The SDK's position code for a banner position (an unknown one gives 0).
    static int ConvertPosition(BannerPosition position);
    // The mediated networks' adapter configuration class names handed over at start.
    static const std::vector<std::string>& AdapterConfigurations();

private:
    void OnSdkInitialized(const std::string& adUnit) override;
    void OnInterstitialLoaded(const std::string& adUnit) override;
    void OnInterstitialFailed(const std::string& adUnit, const std::string& error) override;
    void OnInterstitialExpired(const std::string& adUnit) override;
    void OnInterstitialShown(const std::string& adUnit) override;
    void OnInterstitialFailedToPlay(const std::string& adUnit, const std::string& error) override;
    void OnInterstitialClicked(const std::string& adUnit) override;
    void OnInterstitialDismissed(const std::string& adUnit) override;
    void OnRewardedVideoLoaded(const std::string& adUnit) override;
    void OnRewardedVideoFailed(const std::string& adUnit, const std::string& error) override;
    void OnRewardedVideoExpired(const std::string& adUnit) override;
    void OnRewardedVideoShown(const std::string& adUnit) override;
    void OnRewardedVideoFailedToPlay(const std::string& adUnit, const std::string& error) override;
    void OnRewardedVideoReceivedReward(const std::string& adUnit, const std::string& label,
                                       float amount) override;
    void OnRewardedVideoClosed(const std::string& adUnit) override;
    void OnRewardedVideoLeavingApplication(const std::string& adUnit) override;
    void OnBannerLoaded(const std::string& adUnit, float height) override;
    void OnBannerFailed(const std::string& adUnit, const std::string& error) override;
    void OnBannerClicked(const std::string& adUnit) override;
    void OnBannerExpanded(const std::string& adUnit) override;
    void OnBannerCollapsed(const std::string& adUnit) override;

    MediationBannerObject* FindBanner(const std::string& unit);
    const MediationBannerObject* FindBanner(const std::string& unit) const;

    MediationSdk* _sdk = nullptr;
    bool _initialized = false;
};

} // namespace SDKBundle
