#pragma once

#include "crosspromo/CPAd.h"
#include "crosspromo/CPJSON.h"
#include "engine/Behaviour.h"
#include "engine/WebRequest.h"
#include "engine/WebRequestHandle.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class BrowserOpener;
class WebClient;
} // namespace engine

namespace SDKBundle {

class CPConfigManager;
class CPJSONManager;
class ICPAdCallbacks;

// Turns the feed into a campaign, keeps one selected ad per format, counts displays,
// rotates, and sends the tracking calls.
class CPAdsManager : public engine::Behaviour {
public:
    CPAdsManager();
    ~CPAdsManager() override;

    std::optional<CPCampaign> Campaign;
    std::map<std::string, int> SelectedAds; // format name -> ad id
    std::map<int, int> AdsSavedDisplayNumbers;
    std::map<int, std::string> AdsSavedFirstDisplayCycle;

    // Opens click links; set by the kit (nullptr: clicks open nothing).
    engine::BrowserOpener* browser = nullptr;
    // The kit's device identifier, appended to click links.
    std::string udid;
    engine::WebLimits trackingLimits = TrackingLimits();
    static engine::WebLimits TrackingLimits();

    static constexpr const char* AssetUrl = "asset_url";
    static constexpr const char* AssetType = "asset_type";
    static constexpr const char* AppName = "app_name";
    static constexpr const char* Title = "title";
    static constexpr const char* UrgentStamp = "urgent_stamp";
    static constexpr const char* CallToAction = "call_to_action";

    void SetCallbacks(ICPAdCallbacks* value) { _callbacks = value; }
    void LoadSavedAds();
    void RefreshCampaign(const CPJSONManager& instance);
    void LoadAds(CPConfigManager& instance) { FillFormats(instance); }
    void FillFormats(CPConfigManager& instance);
    std::shared_ptr<CPAd> GetSelectedAdForFormat(CPAdFormat format) const;
    void ReplaceAdForFormat(CPConfigManager& instance, CPAdFormat format);
    void AdMediaLoaded(CPAd& ad);
    void AdShown(CPAd& ad);

    void TrackImpression(const std::string& url) { SendTrackingRequest(url); }
    // Opens the click link with the device identifier as "remote_click_id".
    bool AdClick(const std::string& url, const std::string& storeId);
    static std::string ClickAddress(const std::string& url, const std::string& udid);
    void SendTrackingRequest(const std::string& url);

    std::shared_ptr<CPAd> CreateAdFromJSON(const CPJSONAd& s);
    static std::shared_ptr<CPMedia> CreateMediaFromJSON(const std::map<std::string, std::string>& mediaInfos,
                                                        CPAdFormat adFormat);
    int DisplayedNumberOfAd(int adId) const;
    std::string FirstDisplayed(int adId) const;
    // The counters of every campaign ad, for the state file.
    void SaveCounters(std::map<int, int>& displayNumbers,
                      std::map<int, std::string>& firstDisplayCycle) const;
    std::shared_ptr<CPAd> FindAd(int id) const;

    int TrackingRequestsSent() const { return _trackingSent; }

private:
    ICPAdCallbacks* _callbacks = nullptr;
    std::unique_ptr<engine::WebClient> _web;
    std::vector<engine::WebRequestHandle> _tracking;
    int _trackingSent = 0;
};

} // namespace SDKBundle
