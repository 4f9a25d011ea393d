/*
 * Stands between the game's ad callbacks and the mediation SDK: shows and requests go down to
 * _sdk, and its events come back through the On methods, which update what is ready and then tell
 * the matching callback object. The ready lists link the two directions, as a show passes only for
 * a unit that is ready and a request only for one that is not. InitializeAds comes first, because
 * it registers the handler as listener; the game hears AdsModuleInitialized once the SDK has
 * reported its own start. Banners are kept as entries with a position and a ready flag instead of
 * plain names.
 */
#include "ads/MediationAdsHandler.h"

#include "ads/MediationSdk.h"
#include "analytics/SDKBundleLogs.h"

#include <algorithm>
#include <array>

namespace SDKBundle {

namespace {
bool Contains(const std::vector<std::string>& list, const std::string& unit) {
    return std::find(list.begin(), list.end(), unit) != list.end();
}

// Keeps a ready list free of duplicates when the SDK reports the same unit loaded twice.
void AddOnce(std::vector<std::string>& list, const std::string& unit) {
    if (!Contains(list, unit)) {
        list.push_back(unit);
    }
}

void Remove(std::vector<std::string>& list, const std::string& unit) {
    // std::remove only moves the kept names forward and returns their new end; erase then cuts off
    // the rest. A name that is not in the list changes nothing, so callers need not check first.
    list.erase(std::remove(list.begin(), list.end(), unit), list.end());
}
} // namespace

MediationAdsHandler::MediationAdsHandler(MediationSdk* sdk) : _sdk(sdk) {}

// The SDK lives beside the handler on the bundle's object and goes with it.
MediationAdsHandler::~MediationAdsHandler() = default;

const std::vector<std::string>& MediationAdsHandler::AdapterConfigurations() {
    // Rewarded and interstitial video of the first mediated network, then the interstitial
    // and rewarded custom events of the second; their meaning belongs to the SDK.
    static const std::vector<std::string> names{
        "HouseVideoRewardedAdapterConfiguration", "HouseVideoInterstitialAdapterConfiguration",
        "HouseCardInterstitialCustomEvent", "HouseCardRewardedCustomEvent"};
    return names;
}

int MediationAdsHandler::ConvertPosition(BannerPosition position) {
    // Indexed by the number of the BannerPosition, so the table must follow the order of that
    // enum: 0 gives 1, 1 gives 0, 4 gives 5 and 5 gives 4, while 2, 3 and 6 stay as they are. A
    // number outside the table gives 0.
    static constexpr std::array<int, 7> codes{1, 0, 2, 3, 5, 4, 6};
    const int index = static_cast<int>(position);
    return index >= 0 && index < static_cast<int>(codes.size()) ? codes[static_cast<std::size_t>(index)] : 0;
}

void MediationAdsHandler::InitializeAds(const std::vector<std::string>& inter,
                                        const std::vector<std::string>& banner,
                                        const std::vector<std::string>& rv, IAdsModule* callbacks) {
    // Units and callbacks are stored before the checks, so they are replaced even when the start
    // is given up below. OnSdkInitialized needs the three lists again.
    adsCallback = callbacks;
    InterstitialsUnits = inter;
    BannersUnits = banner;
    RVsUnits = rv;
    // The first list that is not empty, in the order interstitial, banner, rewarded, supplies the
    // unit to start with. With no interstitials and the banners "b1" and "b2", the SDK is started
    // with "b1".
    const std::vector<std::string>* chosen = !inter.empty() ? &inter : (!banner.empty() ? &banner : &rv);
    if (chosen->empty() || chosen->front().empty()) {
        SDKBundleLogs::LogError("MediationAdsHandler: the ad SDK cannot be initialised without any ad unit");
        return;
    }
    if (_sdk == nullptr) {
        SDKBundleLogs::LogError("MediationAdsHandler: no ad network is connected");
        return;
    }
    // Registered before Initialize, so that the start event finds its listener however soon the
    // SDK raises it.
    _sdk->SetListener(this);
    _sdk->Initialize(chosen->front(), AdapterConfigurations());
}

void MediationAdsHandler::OnSdkInitialized(const std::string& /*adUnit*/) {
    // _sdk is used without a check, because InitializeAds registers this listener only after
    // finding _sdk set.
    _sdk->PreparePlugins(AdType::INTERSTITIAL, InterstitialsUnits);
    _sdk->PreparePlugins(AdType::BANNER, BannersUnits);
    _sdk->PreparePlugins(AdType::REWARDEDVIDEO, RVsUnits);
    // Consent reaches the partner networks only here; a later grant waits for the next launch.
    if (hasConsent) {
        _sdk->GrantConsent();
    }
    // Set before the callback, so the flag already holds while AdsModuleInitialized runs.
    _initialized = true;
    if (adsCallback != nullptr) {
        adsCallback->AdsModuleInitialized();
    }
}

void MediationAdsHandler::GrantGDPR(bool status) {
    hasConsent = status;
    SDKBundleLogs::Log(std::string("MediationAdsHandler GrantGDPR ") + (status ? "true" : "false"));
}

void MediationAdsHandler::ShowInterstitial(const std::string& interUnit) {
    // A unit that is not ready is reported as failed within this call, without reaching the SDK. A
    // successful show leaves the unit on the ready list; it goes when the SDK reports it
    // dismissed, clicked, expired or failed to play.
    if (_sdk != nullptr && Contains(InterstitialsReadyUnits, interUnit)) {
        _sdk->ShowInterstitial(interUnit);
    } else if (interstitialCallbacks != nullptr) {
        interstitialCallbacks->InterstitialAdFailedToShow(interUnit);
    }
}

void MediationAdsHandler::RequestInterstitial(const std::string& interUnit) {
    // For a unit that is already ready nothing is sent and no callback follows, so callers should
    // test readiness instead of waiting for a loaded notice.
    if (_sdk != nullptr && !Contains(InterstitialsReadyUnits, interUnit)) {
        _sdk->RequestInterstitial(interUnit, "", "");
    }
}

void MediationAdsHandler::ShowRewardedVideo(const std::string& rvUnit) {
    // The same gate as for interstitials, with the failure again reported inside the call.
    if (_sdk != nullptr && Contains(RVsReadyUnits, rvUnit)) {
        _sdk->ShowRewardedVideo(rvUnit, "");
    } else if (rewardedVideoCallbacks != nullptr) {
        rewardedVideoCallbacks->RewardedVideoFailedToShow(rvUnit);
    }
}

void MediationAdsHandler::RequestRewardedVideo(const std::string& rvUnit) {
    if (_sdk != nullptr && !Contains(RVsReadyUnits, rvUnit)) {
        _sdk->RequestRewardedVideo(rvUnit, MediationSdk::RewardedRequest{});
    }
}

MediationBannerObject* MediationAdsHandler::FindBanner(const std::string& unit) {
    for (MediationBannerObject& banner : BannersReadyUnits) {
        // An entry matches when its ad unit contains `unit` anywhere, and the first in list order
        // wins: "home_banner_1" is found by "banner_1". The pointer leads into BannersReadyUnits
        // and must not be kept once an entry is added or erased.
        if (banner.adUnit.find(unit) != std::string::npos) {
            return &banner;
        }
    }
    return nullptr;
}

const MediationBannerObject* MediationAdsHandler::FindBanner(const std::string& unit) const {
    // The cast only lets both overloads share one search; the other one modifies nothing.
    return const_cast<MediationAdsHandler*>(this)->FindBanner(unit);
}

void MediationAdsHandler::ShowBanner(const std::string& bannerUnit, BannerPosition position) {
    const MediationBannerObject* banner = FindBanner(bannerUnit);
    // Finding an entry is not enough, since a banner has one from its request on; isReady tells
    // whether it has loaded.
    if (_sdk != nullptr && banner != nullptr && banner->isReady) {
        _sdk->ShowBanner(bannerUnit, true);
        if (bannerCallbacks != nullptr) {
            bannerCallbacks->BannerDisplayed(bannerUnit, position);
        }
    } else if (bannerCallbacks != nullptr) {
        bannerCallbacks->BannerFailedToDisplay(bannerUnit, position);
    }
}

void MediationAdsHandler::DestroyBanner(const std::string& bannerUnit, BannerPosition /*position*/) {
    if (_sdk != nullptr) {
        _sdk->DestroyBanner(bannerUnit);
    }
    if (const MediationBannerObject* banner = FindBanner(bannerUnit)) {
        // Subtracting data() turns the pointer into an index, and so into the iterator that erase
        // needs: the third entry gives 2.
        BannersReadyUnits.erase(BannersReadyUnits.begin() + (banner - BannersReadyUnits.data()));
    }
}

void MediationAdsHandler::RequestBanner(const std::string& bannerUnit, BannerPosition position) {
    MediationBannerObject* banner = FindBanner(bannerUnit);
    if (banner != nullptr && banner->isReady) {
        return;
    }
    // The entry is made before the SDK is asked, because the banner events look it up and are
    // dropped without it. Asking again for a banner that is not ready reuses its entry and sends a
    // new request.
    if (banner == nullptr) {
        BannersReadyUnits.push_back({bannerUnit, position, false});
    }
    if (_sdk != nullptr) {
        _sdk->CreateBanner(bannerUnit, 320, 50, ConvertPosition(position));
    }
}

bool MediationAdsHandler::IsPlacementReady(const std::string& placement, AdType type) const {
    switch (type) {
    case AdType::INTERSTITIAL:
        return Contains(InterstitialsReadyUnits, placement);
    case AdType::REWARDEDVIDEO:
        return Contains(RVsReadyUnits, placement);
    // Banners end here as well and give false; their readiness comes from BannerAdUnitReady.
    default:
        return false;
    }
}

bool MediationAdsHandler::InterAdUnitReady(const std::string& unit) const {
    return IsPlacementReady(unit, AdType::INTERSTITIAL);
}

bool MediationAdsHandler::RVAdUnitReady(const std::string& unit) const {
    return IsPlacementReady(unit, AdType::REWARDEDVIDEO);
}

bool MediationAdsHandler::BannerAdUnitReady(const std::string& unit) const {
    const MediationBannerObject* banner = FindBanner(unit);
    return banner != nullptr && banner->isReady;
}

bool MediationAdsHandler::IsPlacementReadyVorlan(const std::string& placement, AdType type) const {
    return IsPlacementReady(placement, type);
}

// Events of the SDK -------------------------------------------------------------------

void MediationAdsHandler::OnInterstitialLoaded(const std::string& adUnit) {
    // Listed before the callback, so that a ShowInterstitial made from InterstitialAdLoaded finds
    // the unit ready.
    AddOnce(InterstitialsReadyUnits, adUnit);
    if (interstitialCallbacks != nullptr) {
        interstitialCallbacks->InterstitialAdLoaded(adUnit);
    }
}

void MediationAdsHandler::OnInterstitialFailed(const std::string& adUnit, const std::string& error) {
    SDKBundleLogs::Log("Interstitial failed to load " + adUnit + ": " + error,
                       SDKBundleLogs::LogLevel::DEBUG);
    // The ready list needs no change, as a unit enters it only through a loaded event.
    if (interstitialCallbacks != nullptr) {
        interstitialCallbacks->InterstitialAdFailedToLoad(adUnit);
    }
}

void MediationAdsHandler::OnInterstitialExpired(const std::string& adUnit) {
    // No callback is told of the expiry; it shows only in the unit no longer being ready, after
    // which a new request passes.
    Remove(InterstitialsReadyUnits, adUnit);
}

void MediationAdsHandler::OnInterstitialShown(const std::string& adUnit) {
    if (interstitialCallbacks != nullptr) {
        interstitialCallbacks->InterstitialShown(adUnit);
    }
}

void MediationAdsHandler::OnInterstitialFailedToPlay(const std::string& adUnit, const std::string& error) {
    SDKBundleLogs::Log("Interstitial failed to play " + adUnit + ": " + error,
                       SDKBundleLogs::LogLevel::DEBUG);
    // Taken off before the callback, so that a new request made from InterstitialAdFailedToShow
    // reaches the SDK instead of being dropped as already ready.
    Remove(InterstitialsReadyUnits, adUnit);
    if (interstitialCallbacks != nullptr) {
        interstitialCallbacks->InterstitialAdFailedToShow(adUnit);
    }
}

void MediationAdsHandler::OnInterstitialClicked(const std::string& adUnit) {
    // A click uses up the unit as a dismissal does. When the dismissal follows, its own Remove
    // finds nothing unless the unit has been loaded again.
    Remove(InterstitialsReadyUnits, adUnit);
    if (interstitialCallbacks != nullptr) {
        interstitialCallbacks->InterstitialClicked(adUnit);
    }
}

void MediationAdsHandler::OnInterstitialDismissed(const std::string& adUnit) {
    Remove(InterstitialsReadyUnits, adUnit);
    if (interstitialCallbacks != nullptr) {
        interstitialCallbacks->InterstitialClosed(adUnit);
    }
}

void MediationAdsHandler::OnRewardedVideoLoaded(const std::string& adUnit) {
    // As with interstitials, the list comes first so that the callback can show the video at once.
    AddOnce(RVsReadyUnits, adUnit);
    if (rewardedVideoCallbacks != nullptr) {
        rewardedVideoCallbacks->RewardedVideoLoaded(adUnit);
    }
    SDKBundleLogs::Log("RV loaded");
}

void MediationAdsHandler::OnRewardedVideoFailed(const std::string& adUnit, const std::string& error) {
    SDKBundleLogs::Log("Rewarded video failed to load " + adUnit + ": " + error,
                       SDKBundleLogs::LogLevel::DEBUG);
    if (rewardedVideoCallbacks != nullptr) {
        rewardedVideoCallbacks->RewardedVideoFailedToLoad(adUnit);
    }
    SDKBundleLogs::Log("RV failed");
}

void MediationAdsHandler::OnRewardedVideoExpired(const std::string& /*adUnit*/) {
    // A loaded rewarded video stays ready after its expiry notice: the network serves it anyway.
}

void MediationAdsHandler::OnRewardedVideoShown(const std::string& adUnit) {
    if (rewardedVideoCallbacks != nullptr) {
        rewardedVideoCallbacks->RewardedVideoShown(adUnit);
    }
}

void MediationAdsHandler::OnRewardedVideoFailedToPlay(const std::string& adUnit, const std::string& error) {
    SDKBundleLogs::Log("Rewarded video failed to play " + adUnit + ": " + error,
                       SDKBundleLogs::LogLevel::DEBUG);
    Remove(RVsReadyUnits, adUnit);
    if (rewardedVideoCallbacks != nullptr) {
        rewardedVideoCallbacks->RewardedVideoFailedToShow(adUnit);
    }
}

void MediationAdsHandler::OnRewardedVideoReceivedReward(const std::string& adUnit,
                                                        const std::string& /*label*/, float /*amount*/) {
    // The unit stays listed here, since earning the reward does not close the video. Label and
    // amount are dropped, so the callback learns only which unit was watched.
    if (rewardedVideoCallbacks != nullptr) {
        rewardedVideoCallbacks->RewardedVideoRewardUser(adUnit);
    }
    SDKBundleLogs::Log("Giving reward to user");
}

void MediationAdsHandler::OnRewardedVideoClosed(const std::string& adUnit) {
    // A close alone says nothing about a reward: a video stopped early closes without
    // RewardedVideoRewardUser having been called.
    Remove(RVsReadyUnits, adUnit);
    if (rewardedVideoCallbacks != nullptr) {
        rewardedVideoCallbacks->RewardedVideoClosed(adUnit);
    }
}

void MediationAdsHandler::OnRewardedVideoLeavingApplication(const std::string& adUnit) {
    // Leaving the application is how a rewarded video reports a click, so it is passed on as one.
    Remove(RVsReadyUnits, adUnit);
    if (rewardedVideoCallbacks != nullptr) {
        rewardedVideoCallbacks->RewardedVideoClicked(adUnit);
    }
}

void MediationAdsHandler::OnBannerLoaded(const std::string& adUnit, float /*height*/) {
    MediationBannerObject* banner = FindBanner(adUnit);
    if (bannerCallbacks != nullptr && banner != nullptr) {
        banner->isReady = true;
        // The SDK's event carries no position, so the one kept in the entry at the request is
        // handed on.
        bannerCallbacks->BannerLoaded(banner->adUnit, banner->position);
    }
}

void MediationAdsHandler::OnBannerFailed(const std::string& adUnit, const std::string& /*error*/) {
    MediationBannerObject* banner = FindBanner(adUnit);
    if (bannerCallbacks != nullptr && banner != nullptr) {
        // The entry stays in the list as not ready, so ShowBanner reports a failure and
        // RequestBanner may try again.
        banner->isReady = false;
        bannerCallbacks->BannerFailedToLoad(banner->adUnit, banner->position);
    }
}

void MediationAdsHandler::OnBannerClicked(const std::string& adUnit) {
    const MediationBannerObject* banner = FindBanner(adUnit);
    // An event that matches no entry, for instance one arriving after DestroyBanner, is dropped.
    if (bannerCallbacks != nullptr && banner != nullptr) {
        bannerCallbacks->BannerClicked(banner->adUnit, banner->position);
    }
}

void MediationAdsHandler::OnBannerExpanded(const std::string& /*adUnit*/) {}

void MediationAdsHandler::OnBannerCollapsed(const std::string& adUnit) {
    const MediationBannerObject* banner = FindBanner(adUnit);
    if (bannerCallbacks != nullptr && banner != nullptr) {
        bannerCallbacks->BannerCollapsed(banner->adUnit, banner->position);
    }
}

} // namespace SDKBundle
