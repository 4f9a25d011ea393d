/*
 * Turns the feed text into a `CPJSON`, or into a logged error and a reason. TranslateJSON parses
 * the text and checks the root, TranslateCampaign reads the campaign values and walks the ads, and
 * TranslateAd builds one record. In the last two a check function runs first, and the results are
 * then dereferenced without another test, so a member added to a translate step must be added to
 * its check too. Two free functions map server values to names and back.
 */
#include "crosspromo/CPJSONTranslator.h"

#include "crosspromo/CPLog.h"
#include "engine/JsonParser.h"
#include "engine/JsonToken.h"

#include <limits>

namespace SDKBundle {

using engine::JsonKind;
using engine::JsonToken;

namespace {
constexpr const char* kIncorrect = "Failed to parse JSON, incorrect format";

// An empty object passes. One member of another kind rejects the whole map, which lets TranslateAd
// dereference `AsString()` on its members.
bool IsStringMap(const JsonToken& element) {
    if (!element.Is(JsonKind::Object)) {
        return false;
    }
    for (const auto& [name, value] : element.Members()) {
        if (!value.Is(JsonKind::String)) {
            CPLog::LogError("Exception media member \"" + name + "\" is not a string");
            return false;
        }
    }
    return true;
}

// Every entry needs both links as strings; its further members are ignored. An empty object
// passes.
bool IsPlacementMap(const JsonToken& element) {
    if (!element.Is(JsonKind::Object)) {
        return false;
    }
    for (const auto& [name, value] : element.Members()) {
        if (!value.Is(JsonKind::Object) || !value["impression_link"].Is(JsonKind::String) ||
            !value["click_link"].Is(JsonKind::String)) {
            CPLog::LogError("Exception placement \"" + name + "\" lacks its links");
            return false;
        }
    }
    return true;
}
} // namespace

const char* ServerName(REQUEST_SERVER server) {
    switch (server) {
    case REQUEST_SERVER::PROD:
        return "PROD";
    case REQUEST_SERVER::PREPROD:
        return "PREPROD";
    case REQUEST_SERVER::UNDEFINED:
        break;
    }
    return "UNDEFINED";
}

// Compares with ServerName's own output, so the two directions stay in step. The match is exact:
// "PROD" is found, "prod" is not, and "UNDEFINED" is a valid name rather than a failure.
std::optional<REQUEST_SERVER> ServerFromName(std::string_view name) {
    for (auto s : {REQUEST_SERVER::PROD, REQUEST_SERVER::PREPROD, REQUEST_SERVER::UNDEFINED}) {
        if (name == ServerName(s)) {
            return s;
        }
    }
    return std::nullopt;
}

std::optional<int> CPJSONTranslator::Int32(const JsonToken& token) {
    auto v = token.AsInteger();
    // The range test must precede the cast: 2147483648 is one above the largest 32-bit int and
    // gives no value instead of a wrapped one.
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*v);
}

std::optional<CPJSON> CPJSONTranslator::TranslateJSON(std::string_view source, std::string* reason) {
    std::string why;
    // Shared failure path: logs the general message and passes the precise cause to a caller that
    // asked for it.
    auto fail = [&](std::string r) -> std::optional<CPJSON> {
        CPLog::LogError(kIncorrect);
        if (reason != nullptr) {
            *reason = std::move(r);
        }
        return std::nullopt;
    };
    const auto parsed = engine::JsonParser::Parse(source, {maxFeedBytes, maxFeedDepth});
    if (!parsed) {
        return fail("unreadable feed: " + parsed.error);
    }
    const JsonToken root(*parsed.value);
    const JsonToken results = root["results"];
    if (!results.Is(JsonKind::Object) || results.Size() == 0) {
        return fail("\"results\" is missing or not an object with members");
    }
    // Tested before the other members, so a feed for a later kit is refused for its version and
    // not for a layout unknown here. A version equal to KitVersion is accepted.
    const auto version = Int32(results["version_min"]);
    if (!version || *version > KitVersion) {
        return fail("the campaign's \"version_min\" is missing or above the kit's version");
    }
    CPLog::Log("JSON Minimum version matched for : " + std::to_string(*version) + " parsing json now.");
    auto campaign = TranslateCampaign(results, why);
    if (!campaign) {
        return fail(why);
    }
    return campaign;
}

bool CPJSONTranslator::CheckCampaignType(const JsonToken& campaign) {
    return Int32(campaign["capping_duration"]) && Int32(campaign["cache_duration"]) &&
           Int32(campaign["version_min"]) && campaign["ads"].Is(JsonKind::Array);
}

std::optional<CPJSON> CPJSONTranslator::TranslateCampaign(const JsonToken& campaign, std::string& reason) {
    if (!CheckCampaignType(campaign)) {
        CPLog::LogError("Mismatched type in campaign attributes");
        reason = "mismatched type in campaign attributes";
        return std::nullopt;
    }
    CPJSON feed;
    feed.Capping_Duration = *Int32(campaign["capping_duration"]);
    feed.Cache_Duration = *Int32(campaign["cache_duration"]);
    feed.Min_Version = *Int32(campaign["version_min"]);
    for (const JsonToken& element : campaign["ads"].Elements()) {
        // Must run before TranslateAd: an ad for a later kit may have a different shape and is
        // skipped, while a malformed ad within this kit's version fails the whole feed. An ad
        // without an integer `version_min` is skipped too.
        const auto minimum = Int32(element["version_min"]);
        if (!minimum || *minimum > KitVersion) {
            continue; // meant for a later kit
        }
        auto ad = TranslateAd(element);
        if (!ad) {
            reason = "mismatched type in ad source attributes";
            return std::nullopt;
        }
        feed.Ads.push_back(std::move(*ad));
    }
    // `Ads` may be empty here, when no ad fits this kit; that still counts as success.
    return feed;
}

bool CPJSONTranslator::CheckAdSource(const JsonToken& a) {
    return Int32(a["id"]) && a["app_id"].Is(JsonKind::String) && Int32(a["version_min"]) &&
           a["format"].Is(JsonKind::String) && Int32(a["capping"]) && Int32(a["priority"]) &&
           IsStringMap(a["media"]) && IsPlacementMap(a["placement"]);
}

std::optional<CPJSONAd> CPJSONTranslator::TranslateAd(const JsonToken& a) {
    if (!CheckAdSource(a)) {
        CPLog::LogError("Mismatched type in ad source attributes");
        return std::nullopt;
    }
    CPJSONAd ad;
    ad.Id = *Int32(a["id"]);
    ad.StoreId = *a["app_id"].AsString();
    ad.Min_Version = *Int32(a["version_min"]);
    ad.Format = *a["format"].AsString();
    ad.Capping_Limit = *Int32(a["capping"]);
    ad.Priority = *Int32(a["priority"]);
    for (const auto& [key, value] : a["media"].Members()) {
        ad.Media[key] = *value.AsString();
    }
    for (const auto& [name, entry] : a["placement"].Members()) {
        ad.Placements[name] = {*entry["impression_link"].AsString(), *entry["click_link"].AsString()};
    }
    return ad;
}

} // namespace SDKBundle
