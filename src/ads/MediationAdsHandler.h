#pragma once

namespace SDKBundle {

// The ad network handler over the mediation SDK.
// Not connected to its service yet: each call is logged and goes no further.
class MediationAdsHandler {
public:
    // Passes the user's consent on to the ad networks.
    void GrantGDPR(bool granted);
    bool Granted() const { return _granted; }

private:
    bool _granted = false;
};

} // namespace SDKBundle
