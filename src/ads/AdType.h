#pragma once

namespace SDKBundle {

// The ad formats the handler knows.
enum class AdType { INTERSTITIAL = 0, REWARDEDVIDEO = 1, BANNER = 2 };

// Where a banner sits on the screen, in the game's own numbering.
enum class BannerPosition {
    TOP = 0,
    TOPLEFT = 1,
    TOPRIGHT = 2,
    CENTER = 3,
    BOTTOM = 4,
    BOTTOMLEFT = 5,
    BOTTOMRIGHT = 6
};

} // namespace SDKBundle
