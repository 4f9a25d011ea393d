#pragma once

#include "crosspromo/CPAd.h"

#include <string>

namespace SDKBundle {

class CPAdsManager;

// A creative as a host receives it: the cached media file, the texts and the tracking
// links of the placement it was asked for. Its impression and its click are each sent
// once, however often the display asks.
class CPDisplayAsset {
public:
    virtual ~CPDisplayAsset() = default;

    std::string Path;
    std::string AppName;
    std::string StoreId;
    CPAdPlacementLinks TrackingLinks;
    CPAdsManager* Instance = nullptr;
    bool ImpressionTracked = false;
    bool ClickTracked = false;

    void TrackImpression();
    void TrackClick();
};

class CPDisplaySquare : public CPDisplayAsset {
public:
    std::string CallToAction;
    std::string VideoTitle;
    bool UrgentStamp = false;
};

class CPDisplayNative : public CPDisplayAsset {};
class CPDisplayInterstitial : public CPDisplayAsset {};

} // namespace SDKBundle
