/*
 * Plays the part of an ad network inside the process: requests, shows and the player's outcomes
 * become queued events, and Pump hands those that are due to the listener. State moves partly in
 * the call and partly in the event: a request enters _loading at once but reaches _loaded only
 * when its answer fires, while a show takes the ad out of _loaded and puts it on screen
 * immediately. The event of Initialize must have been pumped before requests are accepted. Fill
 * and show failures draw from one generator, so under a given seed the order of calls decides the
 * outcomes.
 */
#include "ads/LocalMediationNetwork.h"

#include "ads/MediationSdkListener.h"
#include "analytics/SDKBundleLogs.h"
#include "engine/Time.h"
#include "engine/World.h"

#include <algorithm>

namespace SDKBundle {

namespace {
const char* FormatName(AdType format) {
    return format == AdType::REWARDEDVIDEO ? "rewarded video" : "interstitial";
}

// Takes the events while no one listens, so that the network's own state still moves on.
class NobodyListens final : public MediationSdkListener {
public:
    void OnSdkInitialized(const std::string&) override {}
    void OnInterstitialLoaded(const std::string&) override {}
    void OnInterstitialFailed(const std::string&, const std::string&) override {}
    void OnInterstitialExpired(const std::string&) override {}
    void OnInterstitialShown(const std::string&) override {}
    void OnInterstitialFailedToPlay(const std::string&, const std::string&) override {}
    void OnInterstitialClicked(const std::string&) override {}
    void OnInterstitialDismissed(const std::string&) override {}
    void OnRewardedVideoLoaded(const std::string&) override {}
    void OnRewardedVideoFailed(const std::string&, const std::string&) override {}
    void OnRewardedVideoExpired(const std::string&) override {}
    void OnRewardedVideoShown(const std::string&) override {}
    void OnRewardedVideoFailedToPlay(const std::string&, const std::string&) override {}
    void OnRewardedVideoReceivedReward(const std::string&, const std::string&, float) override {}
    void OnRewardedVideoClosed(const std::string&) override {}
    void OnRewardedVideoLeavingApplication(const std::string&) override {}
    void OnBannerLoaded(const std::string&, float) override {}
    void OnBannerFailed(const std::string&, const std::string&) override {}
    void OnBannerClicked(const std::string&) override {}
    void OnBannerExpanded(const std::string&) override {}
    void OnBannerCollapsed(const std::string&) override {}
};
} // namespace

void LocalMediationNetwork::Configure(const LocalNetworkSettings& settings) {
    _settings = settings;
    // Reseeding restarts the sequence of draws. Events already queued keep the outcome they were
    // given.
    _random.seed(settings.seed);
}

void LocalMediationNetwork::Later(double delay, std::function<void(MediationSdkListener&)> event) {
    // The due time counts from _now, the time of the latest pump, and a negative delay counts as
    // zero. With _now at 10.0 a delay of 0.0 is due at 10.0 and goes out with the next Pump, not
    // inside the call that queued it.
    _events.push_back({_now + std::max(0.0, delay), std::move(event)});
}

bool LocalMediationNetwork::Draw(double share) {
    // A share at either end is settled without a random number and so does not advance the
    // sequence. In between, the number drawn lies in [0, 1): a share of 0.25 succeeds on 0.10 and
    // fails on 0.25.
    if (share >= 1.0) {
        return true;
    }
    if (share <= 0.0) {
        return false;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(_random) < share;
}

void LocalMediationNetwork::Initialize(const std::string& adUnit,
                                       const std::vector<std::string>& /*adapters*/) {
    SDKBundleLogs::Log("Local ad network starting for " + adUnit, SDKBundleLogs::LogLevel::DEBUG);
    Later(0.0, [this, adUnit](MediationSdkListener& l) {
        // Set when the event fires, before the listener is told, so that the listener can request
        // ads from within OnSdkInitialized.
        _initialized = true;
        l.OnSdkInitialized(adUnit);
    });
}

void LocalMediationNetwork::PreparePlugins(AdType /*format*/, const std::vector<std::string>& /*units*/) {
    // House creatives need no plug-ins.
}

void LocalMediationNetwork::RequestInterstitial(const std::string& adUnit, const std::string& /*keywords*/,
                                                const std::string& /*userDataKeywords*/) {
    Request(AdType::INTERSTITIAL, adUnit);
}

void LocalMediationNetwork::RequestRewardedVideo(const std::string& adUnit,
                                                 const RewardedRequest& /*request*/) {
    Request(AdType::REWARDEDVIDEO, adUnit);
}

void LocalMediationNetwork::LoadFailed(AdType format, const std::string& adUnit, const std::string& error) {
    // The strings are captured by value, because the caller's references may be gone by the time
    // the event fires.
    Later(0.0, [format, adUnit, error](MediationSdkListener& l) {
        format == AdType::REWARDEDVIDEO ? l.OnRewardedVideoFailed(adUnit, error)
                                        : l.OnInterstitialFailed(adUnit, error);
    });
}

void LocalMediationNetwork::Request(AdType format, const std::string& adUnit) {
    if (!_initialized) {
        LoadFailed(format, adUnit, "SDK_NOT_INITIALIZED");
        return;
    }
    const Key key{format, adUnit};
    // A unit that is already loaded gets no second loaded event, so a caller must not wait for
    // one.
    if (_loaded.count(key) != 0 || _loading.count(key) != 0) {
        return; // one ad per unit; a second request while loading joins the first
    }
    _loading.insert(key);
    const LocalAdUnitSettings& unit = _settings.For(format);
    // Outcome and error are fixed at the request; only the telling waits, so a later Configure
    // changes neither. With _now at 20.0 and a latency of 0.5 the answer is due at 20.5.
    const bool filled = Draw(unit.fill);
    const std::string error = unit.loadError;
    _events.push_back({_now + unit.latency, [this, key, filled, error](MediationSdkListener& l) {
                           // Cleared before the listener is told; otherwise a listener that
                           // answers a failure with a new request would have it dropped as a
                           // duplicate.
                           _loading.erase(key);
                           const auto& [format, adUnit] = key;
                           if (!filled) {
                               format == AdType::REWARDEDVIDEO ? l.OnRewardedVideoFailed(adUnit, error)
                                                               : l.OnInterstitialFailed(adUnit, error);
                               return;
                           }
                           // Entered before the notice, so that the listener can show the ad from
                           // within it.
                           _loaded.insert(key);
                           format == AdType::REWARDEDVIDEO ? l.OnRewardedVideoLoaded(adUnit)
                                                           : l.OnInterstitialLoaded(adUnit);
                       }});
}

void LocalMediationNetwork::ShowInterstitial(const std::string& adUnit) {
    Show(AdType::INTERSTITIAL, adUnit);
}

void LocalMediationNetwork::ShowRewardedVideo(const std::string& adUnit, const std::string& /*customData*/) {
    Show(AdType::REWARDEDVIDEO, adUnit);
}

void LocalMediationNetwork::PlayFailed(AdType format, const std::string& adUnit, const std::string& error) {
    SDKBundleLogs::Log(std::string("Local ad network: ") + FormatName(format) + " " + adUnit +
                           " failed to play (" + error + ")",
                       SDKBundleLogs::LogLevel::DEBUG);
    Later(0.0, [format, adUnit, error](MediationSdkListener& l) {
        format == AdType::REWARDEDVIDEO ? l.OnRewardedVideoFailedToPlay(adUnit, error)
                                        : l.OnInterstitialFailedToPlay(adUnit, error);
    });
}

void LocalMediationNetwork::Show(AdType format, const std::string& adUnit) {
    const Key key{format, adUnit};
    // Tested before the ad is taken from _loaded, so a show refused here leaves the waiting ad in
    // place.
    if (_onScreen) {
        PlayFailed(format, adUnit, "AD_ALREADY_SHOWING");
        return;
    }
    // erase returns how many entries it removed, so 0 means that nothing was loaded. From here on
    // the ad is spent, even if the draw below makes it fail, and the unit needs a new request.
    if (_loaded.erase(key) == 0) {
        PlayFailed(format, adUnit, "AD_NOT_READY");
        return;
    }
    const LocalAdUnitSettings& unit = _settings.For(format);
    if (Draw(unit.showFailure)) {
        PlayFailed(format, adUnit, unit.showError);
        return;
    }
    // The unit's settings are copied, so a Configure during the show does not alter the ad on
    // screen. The first ad shown gets creative 0, the next 1; failed shows do not advance the
    // number.
    _onScreen = ShownAd{format, adUnit, unit, _served++, false};
    Later(0.0, [format, adUnit](MediationSdkListener& l) {
        format == AdType::REWARDEDVIDEO ? l.OnRewardedVideoShown(adUnit) : l.OnInterstitialShown(adUnit);
    });
}

void LocalMediationNetwork::EarnReward() {
    // The flag makes a second call do nothing, so one showing yields at most one reward event.
    if (!_onScreen || _onScreen->format != AdType::REWARDEDVIDEO || _onScreen->rewardEarned) {
        return;
    }
    _onScreen->rewardEarned = true;
    Later(0.0, [adUnit = _onScreen->adUnit](MediationSdkListener& l) {
        l.OnRewardedVideoReceivedReward(adUnit, "reward", 1.0f);
    });
}

void LocalMediationNetwork::Dismiss() {
    if (!_onScreen) {
        return;
    }
    const AdType format = _onScreen->format;
    // Format and unit are copied because the reset below destroys the shown ad. A reward earned
    // just before has the same due time and was queued earlier, so it reaches the listener ahead
    // of the close.
    Later(0.0, [format, adUnit = _onScreen->adUnit](MediationSdkListener& l) {
        format == AdType::REWARDEDVIDEO ? l.OnRewardedVideoClosed(adUnit) : l.OnInterstitialDismissed(adUnit);
    });
    _onScreen.reset();
}

void LocalMediationNetwork::ClickThrough() {
    if (!_onScreen) {
        return;
    }
    const AdType format = _onScreen->format;
    Later(0.0, [format, adUnit = _onScreen->adUnit](MediationSdkListener& l) {
        format == AdType::REWARDEDVIDEO ? l.OnRewardedVideoLeavingApplication(adUnit)
                                        : l.OnInterstitialClicked(adUnit);
    });
}

void LocalMediationNetwork::FailPlayback() {
    if (!_onScreen) {
        return;
    }
    // Has to come before the reset: the arguments are references into the ad that the reset
    // destroys. PlayFailed copies them into its event.
    PlayFailed(_onScreen->format, _onScreen->adUnit, _onScreen->settings.showError);
    _onScreen.reset();
}

void LocalMediationNetwork::CreateBanner(const std::string& adUnit, int /*width*/, int /*height*/,
                                         int /*position*/) {
    // The game never shows banners; the network answers as one without a fill.
    Later(_settings.interstitial.latency,
          [adUnit](MediationSdkListener& l) { l.OnBannerFailed(adUnit, "BANNERS_NOT_SERVED"); });
}

void LocalMediationNetwork::ShowBanner(const std::string& /*adUnit*/, bool /*show*/) {}

void LocalMediationNetwork::DestroyBanner(const std::string& /*adUnit*/) {}

void LocalMediationNetwork::Pump(double now) {
    // The clock never runs backwards: with _now at 12.0, a call with 11.5 leaves it at 12.0.
    _now = std::max(_now, now);
    std::vector<Event> due;
    // Events still waiting move to the front and due ones to the back, each group in its queued
    // order. The due ones are taken out of _events before any of them fires, because a listener
    // may queue new events and so reallocate the vector.
    auto split = std::stable_partition(_events.begin(), _events.end(),
                                       [this](const Event& e) { return e.due > _now; });
    std::move(split, _events.end(), std::back_inserter(due));
    _events.erase(split, _events.end());
    // Events may be queued out of time order, as latencies differ: 5.0, 4.5, 5.0 goes out as 4.5,
    // then the two at 5.0. The sort must be stable, or a close could overtake the reward queued
    // before it.
    std::stable_sort(due.begin(), due.end(), [](const Event& a, const Event& b) { return a.due < b.due; });
    static NobodyListens nobody;
    for (Event& e : due) {
        // The listener is looked up for each event, so a change made during one event holds for
        // the next.
        e.fire(_listener != nullptr ? *_listener : nobody);
    }
}

void LocalMediationNetwork::Update() {
    Pump(world().time().realtimeSinceStartup);
}

} // namespace SDKBundle
