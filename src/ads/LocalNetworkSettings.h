#pragma once

#include "ads/AdType.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace SDKBundle {

// How the local mediation network serves one ad unit. The game has one unit per
// format, so the settings are kept per format.
struct LocalAdUnitSettings {
    // Share of load requests that get an ad, 0..1.
    double fill = 1.0;
    // Real seconds from a request to its answer.
    double latency = 0.5;
    // The error code of a load that got no ad.
    std::string loadError = "NO_FILL";
    // Share of shows that fail to play although the ad was loaded, 0..1.
    double showFailure = 0.0;
    std::string showError = "VIDEO_PLAYBACK_ERROR";
    // Rewarded: the video's length; interstitial: the wait before it can be closed.
    double videoSeconds = 15.0;
    // The video stops by itself halfway, before its reward (as a network cutting it short).
    bool endsEarly = false;
};

// The local mediation network's settings: built-in defaults (every request filled after
// half a second), the settings file's "ads" object, then the command line's flags.
struct LocalNetworkSettings {
    LocalAdUnitSettings interstitial{1.0, 0.5, "NO_FILL", 0.0, "VIDEO_PLAYBACK_ERROR", 3.0, false};
    LocalAdUnitSettings rewarded;
    // Seeds the draws of fill and show failures, so a run can be repeated.
    std::uint32_t seed = 1;

    const LocalAdUnitSettings& For(AdType format) const {
        return format == AdType::REWARDEDVIDEO ? rewarded : interstitial;
    }
    void SetFill(double fill) { interstitial.fill = rewarded.fill = fill; }
    void SetLatency(double seconds) { interstitial.latency = rewarded.latency = seconds; }

    // Reads an "ads" object: the members "seed", "fill", "latency", "load_error",
    // "show_failure", "show_error", "video_seconds", "ends_early" apply to both formats,
    // and the objects "interstitial" and "rewarded" override them per format. False with
    // the reason in `error` for an unknown member or a value of the wrong kind or range.
    static bool Read(const nlohmann::json& object, LocalNetworkSettings& out, std::string& error);
};

} // namespace SDKBundle
