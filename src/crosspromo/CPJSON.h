#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace SDKBundle {

// The kit's own version, compared with the feed's "version_min" members.
inline constexpr int KitVersion = 2;

// Which cross-promotion server the feed comes from.
enum class REQUEST_SERVER { PROD = 0, PREPROD = 1, UNDEFINED = 2 };

const char* ServerName(REQUEST_SERVER server);
std::optional<REQUEST_SERVER> ServerFromName(std::string_view name);

// One placement of an ad: the addresses called when it is shown and clicked there.
struct CPJSONAdPlacement {
    std::string Impression_Link;
    std::string Click_Link;
};

// One ad of the feed, as the document gives it.
struct CPJSONAd {
    int Id = 0;
    std::string StoreId;
    std::map<std::string, CPJSONAdPlacement> Placements;
    int Min_Version = 0;
    std::string Format;
    int Capping_Limit = 0;
    int Priority = 0;
    std::map<std::string, std::string> Media;
};

// A translated campaign feed; the ads keep the document's order.
struct CPJSON {
    int Capping_Duration = 0;
    int Cache_Duration = 0;
    int Min_Version = 0;
    std::vector<CPJSONAd> Ads;
};

// How the feed manager reports a load to the kit.
class ICPJSONCallbacks {
public:
    virtual ~ICPJSONCallbacks() = default;
    virtual void JSONLoaded() = 0;
    virtual void JSONFailedLoading() = 0;
};

} // namespace SDKBundle
