#pragma once

#include "ads/LocalNetworkSettings.h"
#include "ads/MediationSdk.h"
#include "engine/Behaviour.h"

#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace SDKBundle {

// The game's own mediation network: it serves house creatives (the game's landmarks)
// from no server at all. Loads are answered after the unit's latency, filled by a
// seeded draw; every event reaches the listener on the main thread in a later frame
// (the behaviour's Update pumps them on the real clock, which keeps counting while an ad
// holds game time). What is on screen is played by the ad screen, which reports the
// player's outcome back through EarnReward, Dismiss, ClickThrough and FailPlayback.
class LocalMediationNetwork : public engine::Behaviour, public MediationSdk {
public:
    // The ad being shown.
    struct ShownAd {
        AdType format = AdType::INTERSTITIAL;
        std::string adUnit;
        LocalAdUnitSettings settings;
        // Which house creative to draw (any number; the screen takes it modulo its own).
        int creative = 0;
        bool rewardEarned = false;
    };

    void Configure(const LocalNetworkSettings& settings);
    const LocalNetworkSettings& Settings() const { return _settings; }

    void SetListener(MediationSdkListener* listener) override { _listener = listener; }
    void Initialize(const std::string& adUnit,
                    const std::vector<std::string>& adapterConfigurations) override;
    void PreparePlugins(AdType format, const std::vector<std::string>& units) override;
    void GrantConsent() override { _consent = true; }
    void RequestInterstitial(const std::string& adUnit, const std::string& keywords,
                             const std::string& userDataKeywords) override;
    void ShowInterstitial(const std::string& adUnit) override;
    void RequestRewardedVideo(const std::string& adUnit, const RewardedRequest& request) override;
    void ShowRewardedVideo(const std::string& adUnit, const std::string& customData) override;
    void CreateBanner(const std::string& adUnit, int width, int height, int position) override;
    void ShowBanner(const std::string& adUnit, bool show) override;
    void DestroyBanner(const std::string& adUnit) override;

    // The presenter's side.
    const ShownAd* OnScreen() const { return _onScreen ? &*_onScreen : nullptr; }
    // The rewarded video played to its end: the reward is reported once.
    void EarnReward();
    // The player closed the ad (a rewarded video without its reward unless earned before).
    void Dismiss();
    // The player followed the ad (leaves the game on a phone); the ad stays until dismissed.
    void ClickThrough();
    // The ad could not be played on; it leaves the screen with the unit's show error.
    void FailPlayback();

    bool Initialized() const { return _initialized; }
    bool Consent() const { return _consent; }
    // Events waiting for their moment.
    std::size_t PendingEvents() const { return _events.size(); }
    // Delivers every event due at real time `now` (seconds); events they raise wait for
    // the next pump.
    void Pump(double now);

    void Update() override;

private:
    using Key = std::pair<AdType, std::string>;
    void Request(AdType format, const std::string& adUnit);
    void Show(AdType format, const std::string& adUnit);
    void Later(double delay, std::function<void(MediationSdkListener&)> event);
    void LoadFailed(AdType format, const std::string& adUnit, const std::string& error);
    void PlayFailed(AdType format, const std::string& adUnit, const std::string& error);
    bool Draw(double share);

    struct Event {
        double due;
        std::function<void(MediationSdkListener&)> fire;
    };

    LocalNetworkSettings _settings;
    std::mt19937 _random{1};
    MediationSdkListener* _listener = nullptr;
    bool _initialized = false;
    bool _consent = false;
    std::set<Key> _loaded;
    std::set<Key> _loading;
    std::optional<ShownAd> _onScreen;
    std::vector<Event> _events;
    double _now = 0.0;
    int _served = 0;
};

} // namespace SDKBundle
