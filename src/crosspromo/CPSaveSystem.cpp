/*
 * Moves the kit's state between memory and one JSON file. Saving gathers counters, selection, feed
 * text and time stamps from the managers into a `CPSaveData`, which Serialize turns into text and
 * Write puts on disk; loading goes the other way into the shared `savedData`. Parse takes a record
 * whole or not at all, so a member added to both Serialize and Parse makes files without it
 * unreadable. SetDataDirectory has to come before saving or loading.
 */
#include "crosspromo/CPSaveSystem.h"

#include "crosspromo/CPAdsManager.h"
#include "crosspromo/CPFileManager.h"
#include "crosspromo/CPJSONManager.h"
#include "crosspromo/CPLog.h"
#include "engine/AtomicFile.h"
#include "engine/JsonParser.h"

#include <nlohmann/json.hpp>
#include <system_error>

namespace SDKBundle {

namespace {
// The record type the file is tagged with; files of earlier builds carry the older name.
constexpr const char* kRecordType = "SDKBundle.CPSaveSystem+CPSaveData";
constexpr const char* kOlderRecordType = "CrossPromotion.CPSaveSystem+CPSaveData";

// Fills `out` as it goes, so after a false return it may hold some of the entries; Parse then
// drops the whole record. A missing member arrives here as null, which is not an object and fails.
template <class Map> bool ReadMap(const nlohmann::json& j, Map& out) {
    if (!j.is_object()) {
        return false;
    }
    for (const auto& [k, v] : j.items()) {
        using Key = typename Map::key_type;
        using Value = typename Map::mapped_type;
        Key key{};
        if constexpr (std::is_same_v<Key, int>) {
            // JSON keys are strings, so integer keys are parsed back. `used` must cover the whole
            // key: "12" gives 12, while "12a" stops after 2 of 3 characters and is refused. Text
            // without a number, or a number out of range, makes stoi throw.
            try {
                std::size_t used = 0;
                key = std::stoi(k, &used);
                if (used != k.size()) {
                    return false;
                }
            } catch (const std::exception&) {
                return false;
            }
        } else {
            key = k;
        }
        if constexpr (std::is_same_v<Value, int>) {
            if (!v.is_number_integer()) {
                return false;
            }
            out[key] = v.template get<int>();
        } else {
            if (!v.is_string()) {
                return false;
            }
            out[key] = v.template get<std::string>();
        }
    }
    return true;
}

template <class Map> nlohmann::json WriteMap(const Map& map) {
    // Starting from an object writes an empty map as `{}`; a default json value would be null,
    // which ReadMap refuses.
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [k, v] : map) {
        if constexpr (std::is_same_v<typename Map::key_type, int>) {
            j[std::to_string(k)] = v;
        } else {
            j[k] = v;
        }
    }
    return j;
}
} // namespace

void CPSaveSystem::SetDataDirectory(const std::filesystem::path& dataDir) {
    _cachePath = dataDir / cacheFolder;
}

bool CPSaveSystem::CacheDirectory() {
    // The path is empty until SetDataDirectory has run, and nothing is created before that.
    if (_cachePath.empty()) {
        return false;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(_cachePath, ec)) {
        CPLog::Log("Cache directory does not exists, Creating it", CPLog::LogLevel::ALL);
        std::filesystem::create_directories(_cachePath, ec);
    }
    // Asks the file system again rather than relying on `ec`: if a plain file occupies the path,
    // the result is false.
    return std::filesystem::is_directory(_cachePath, ec);
}

std::string CPSaveSystem::Serialize(const CPSaveData& d) {
    nlohmann::json j;
    j["type"] = kRecordType;
    j["AdsDisplayNumbers"] = WriteMap(d.AdsDisplayNumbers);
    j["AdsFirstDisplayCycle"] = WriteMap(d.AdsFirstDisplayCycle);
    j["AssetLastModified"] = WriteMap(d.AssetLastModified);
    j["LastJSON"] = d.LastJSON;
    j["LastJSONSavedDate"] = d.LastJSONSavedDate;
    j["JSONAppId"] = d.JSONAppId;
    j["JSONEnvironment"] = d.JSONEnvironment;
    j["SelectedAdsForFormat"] = WriteMap(d.SelectedAdsForFormat);
    j["UDID"] = d.UDID;
    return j.dump(1);
}

std::optional<CPSaveData> CPSaveSystem::Parse(const std::string& text) {
    // The feed is stored as a string inside `LastJSON`, so its own nesting does not count towards
    // the depth of 8.
    auto parsed = engine::JsonParser::Parse(text, {maxStateBytes, 8});
    if (!parsed || !parsed.value->is_object()) {
        return std::nullopt;
    }
    const nlohmann::json& j = *parsed.value;
    const auto type = j.find("type");
    // Both tags are accepted, but Serialize writes the newer one, so an older file changes its tag
    // at the next save.
    if (type == j.end() || !type->is_string() || (*type != kRecordType && *type != kOlderRecordType)) {
        return std::nullopt;
    }
    CPSaveData d;
    auto str = [&j](const char* name, std::string& out) {
        auto it = j.find(name);
        if (it == j.end() || !it->is_string()) {
            return false;
        }
        out = it->get<std::string>();
        return true;
    };
    auto appId = j.find("JSONAppId");
    // The chain stops at the first failure, and `appId` is compared with `end()` before it is
    // dereferenced. A missing map becomes null and fails in ReadMap.
    const bool ok = ReadMap(j.value("AdsDisplayNumbers", nlohmann::json()), d.AdsDisplayNumbers) &&
                    ReadMap(j.value("AdsFirstDisplayCycle", nlohmann::json()), d.AdsFirstDisplayCycle) &&
                    ReadMap(j.value("AssetLastModified", nlohmann::json()), d.AssetLastModified) &&
                    ReadMap(j.value("SelectedAdsForFormat", nlohmann::json()), d.SelectedAdsForFormat) &&
                    str("LastJSON", d.LastJSON) && str("LastJSONSavedDate", d.LastJSONSavedDate) &&
                    str("JSONEnvironment", d.JSONEnvironment) && str("UDID", d.UDID) && appId != j.end() &&
                    appId->is_number_integer();
    if (!ok) {
        return std::nullopt;
    }
    d.JSONAppId = appId->get<int>();
    return d;
}

bool CPSaveSystem::Write(const CPSaveData& data) {
    if (!CacheDirectory()) {
        CPLog::LogError("Unable to create the cache directory " + _cachePath.string());
        return false;
    }
    if (!engine::AtomicFile::Write(SavePath(), Serialize(data))) {
        CPLog::LogError("Unable to write " + SavePath().string());
        return false;
    }
    return true;
}

void CPSaveSystem::SaveCPData(const CPAdsManager& ads, const CPFileManager& files, const CPJSONManager& json,
                              int appId, const std::string& appEnvironment, const std::string& udid) {
    CPSaveData d;
    ads.SaveCounters(d.AdsDisplayNumbers, d.AdsFirstDisplayCycle);
    d.SelectedAdsForFormat = ads.SelectedAds;
    // The campaign in use supplies the date; the JSON manager's date serves when there is no
    // campaign.
    d.LastJSONSavedDate = ads.Campaign ? ads.Campaign->CampaignRetrievalDate : json.JSONRetrievalDate;
    d.AssetLastModified = files.AssetsTimeStamp;
    d.LastJSON = json.JSONSource;
    d.JSONAppId = appId;
    d.JSONEnvironment = appEnvironment;
    d.UDID = udid;
    Write(d);
}

void CPSaveSystem::LoadCPData() {
    // Cleared first, so an early return cannot leave the record of a previous load in place.
    savedData.reset();
    std::error_code ec;
    if (!std::filesystem::exists(SavePath(), ec)) {
        CPLog::Log("There is no file data yet");
        return;
    }
    auto text = engine::AtomicFile::Read(SavePath(), maxStateBytes);
    if (!text || text->empty()) {
        CPLog::LogWarning("The state file is empty or unreadable; starting without it");
        return;
    }
    savedData = Parse(*text);
    if (!savedData) {
        CPLog::LogWarning("The state file is not a kit state record; starting without it");
    }
}

} // namespace SDKBundle
