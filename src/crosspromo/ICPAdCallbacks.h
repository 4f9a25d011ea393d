#pragma once

namespace SDKBundle {

class CPAd;

// How the ads manager tells the kit about the selected ads.
class ICPAdCallbacks {
public:
    virtual ~ICPAdCallbacks() = default;
    virtual void AdSelected(CPAd& ad) = 0;
    virtual void AdReady(CPAd& ad) = 0;
    virtual void AdShown(CPAd& ad) = 0;
};

} // namespace SDKBundle
