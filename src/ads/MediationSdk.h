#pragma once

#include "ads/AdType.h"

#include <string>
#include <vector>

namespace SDKBundle {

class MediationSdkListener;

// The operations of the ad-mediation SDK that the handler uses. The game ships a local
// network (LocalMediationNetwork) behind it; nothing here reaches an outside server.
class MediationSdk {
public:
    // No location: the SDK's value for latitude and longitude.
    static constexpr double kNoLocation = 99999.0;

    // What goes with a rewarded-video load; the game sends none of it.
    struct RewardedRequest {
        std::string keywords;
        std::string userDataKeywords;
        std::string customerId;
        double latitude = kNoLocation;
        double longitude = kNoLocation;
    };

    virtual ~MediationSdk() = default;

    virtual void SetListener(MediationSdkListener* listener) = 0;
    // Starts the SDK for the app that `adUnit` identifies, with the mediated networks'
    // adapter configuration class names.
    virtual void Initialize(const std::string& adUnit,
                            const std::vector<std::string>& adapterConfigurations) = 0;
    virtual void PreparePlugins(AdType format, const std::vector<std::string>& units) = 0;
    virtual void GrantConsent() = 0;
    virtual void RequestInterstitial(const std::string& adUnit, const std::string& keywords,
                                     const std::string& userDataKeywords) = 0;
    virtual void ShowInterstitial(const std::string& adUnit) = 0;
    virtual void RequestRewardedVideo(const std::string& adUnit, const RewardedRequest& request) = 0;
    virtual void ShowRewardedVideo(const std::string& adUnit, const std::string& customData) = 0;
    // `position` is the SDK's code (top-left 0 ... bottom-right 6).
    virtual void CreateBanner(const std::string& adUnit, int width, int height, int position) = 0;
    virtual void ShowBanner(const std::string& adUnit, bool show) = 0;
    virtual void DestroyBanner(const std::string& adUnit) = 0;
};

} // namespace SDKBundle
