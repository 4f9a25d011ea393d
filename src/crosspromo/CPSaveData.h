#pragma once

#include <map>
#include <string>

namespace SDKBundle {

// Everything the kit keeps between launches, in one record of the state file.
struct CPSaveData {
    std::map<int, int> AdsDisplayNumbers;                 // ad id -> displays this capping period
    std::map<int, std::string> AdsFirstDisplayCycle;      // ad id -> first display of the period
    std::map<std::string, std::string> AssetLastModified; // "date_" + cache path -> Last-Modified
    std::string LastJSON;
    std::string LastJSONSavedDate;
    int JSONAppId = -1;
    std::string JSONEnvironment;
    std::map<std::string, int> SelectedAdsForFormat; // format name -> ad id
    std::string UDID;
};

} // namespace SDKBundle
