#pragma once

#include "crosspromo/CPJSON.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class JsonToken;
}

namespace SDKBundle {

// Checks a feed document member by member and turns it into records. The text comes
// from the network: its size and nesting are bounded before a tree is built, and any
// member of the wrong kind fails the feed with a logged reason instead of reaching the
// game. `reason` says why when nothing comes back.
class CPJSONTranslator {
public:
    static constexpr std::size_t maxFeedBytes = std::size_t{1024} * 1024;
    static constexpr int maxFeedDepth = 16;

    static std::optional<CPJSON> TranslateJSON(std::string_view source, std::string* reason = nullptr);

private:
    static std::optional<CPJSON> TranslateCampaign(const engine::JsonToken& campaign, std::string& reason);
    static std::optional<CPJSONAd> TranslateAd(const engine::JsonToken& adSource);
    static bool CheckCampaignType(const engine::JsonToken& campaign);
    static bool CheckAdSource(const engine::JsonToken& adSource);
    static std::optional<int> Int32(const engine::JsonToken& token);
};

} // namespace SDKBundle
