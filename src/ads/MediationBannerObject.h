#pragma once

#include "ads/AdType.h"

#include <string>

namespace SDKBundle {

// A banner asked for: its unit, where it goes, and whether it has loaded.
struct MediationBannerObject {
    std::string adUnit;
    BannerPosition position = BannerPosition::TOP;
    bool isReady = false;
};

} // namespace SDKBundle
