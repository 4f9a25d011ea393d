#pragma once

#include "crosspromo/CPMedia.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SDKBundle {

enum class CPAdFormat { square = 0, interstitial = 1, native = 2, unknown = 3 };

CPAdFormat GetFormatFromString(const std::string& source);
const char* GetStringFromFormat(CPAdFormat format);

// Placement names a host may use; any name the feed lists works the same way.
namespace CPStandardPlacements {
inline constexpr const char* AppStart = "app_start";
inline constexpr const char* GameStart = "game_start";
inline constexpr const char* GameNew = "game_new";
inline constexpr const char* GameEnd = "game_end";
inline constexpr const char* Homescreen = "homescreen";
} // namespace CPStandardPlacements

struct CPAdPlacementLinks {
    std::string ImpressionLink;
    std::string ClickLink;
};

// One ad of the campaign with its capping count for the current period.
class CPAd {
public:
    int Id = 0;
    std::map<std::string, CPAdPlacementLinks> Placements;
    CPAdFormat Format = CPAdFormat::unknown;
    int CappingLimit = 0;
    int DisplayNumber = 0;
    std::string FirstDisplayDate;
    int Priority = 0;
    std::string StoreId;
    std::shared_ptr<CPMedia> AdMedia;
    std::function<void(CPAd&)> Callback; // told when the media is on disk

    void SetMedia(std::shared_ptr<CPMedia> media);
    void AddDisplay();
    void ResetDisplayCycle();
    bool IsCapped() const { return DisplayNumber >= CappingLimit; }
    std::optional<CPAdPlacementLinks> LinksForPlacement(const std::string& placement) const;
    void MediaReady();
};

struct CPCampaign {
    int CappingDuration = 0;
    std::string CampaignRetrievalDate;
    int CacheDuration = 0;
    std::vector<std::shared_ptr<CPAd>> Ads;

    void ReloadAds(std::vector<std::shared_ptr<CPAd>> ads) { Ads = std::move(ads); }
};

} // namespace SDKBundle
