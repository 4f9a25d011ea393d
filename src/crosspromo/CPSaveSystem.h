#pragma once

#include "crosspromo/CPSaveData.h"

#include <filesystem>
#include <optional>
#include <string>

namespace SDKBundle {

class CPAdsManager;
class CPFileManager;
class CPJSONManager;

// The kit's state file, "CPData.save" in the cache folder: a JSON object with the
// record's members, written through a temporary file and a rename so that a crash
// mid-save keeps the previous state.
class CPSaveSystem {
public:
    static constexpr const char* fileName = "CPData.save";
    static constexpr const char* cacheFolder = ".CPAssets";
    // Larger state files are not read: the feed itself is capped far below this.
    static constexpr std::size_t maxStateBytes = std::size_t{4} * 1024 * 1024;

    // The persistent data folder; set by the kit before anything is read or written.
    static void SetDataDirectory(const std::filesystem::path& dataDir);
    // The data folder followed by "/.CPAssets/".
    static const std::filesystem::path& CPCachePath() { return _cachePath; }
    static std::filesystem::path SavePath() { return _cachePath / fileName; }

    static void SaveCPData(const CPAdsManager& ads, const CPFileManager& files, const CPJSONManager& json,
                           int appId, const std::string& appEnvironment, const std::string& udid);
    static bool Write(const CPSaveData& data);
    static void LoadCPData();
    // Creates the cache folder when it is missing; false when it cannot be had.
    static bool CacheDirectory();

    static std::string Serialize(const CPSaveData& data);
    static std::optional<CPSaveData> Parse(const std::string& text);

    // The record read at start, or none.
    static inline std::optional<CPSaveData> savedData;

private:
    static inline std::filesystem::path _cachePath;
};

} // namespace SDKBundle
