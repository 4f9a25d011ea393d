/*
 * Builds a campaign of ads from the parsed feed, keeps a selected ad id per format, and sends
 * clicks and tracking calls out. LoadSavedAds should come first, since RefreshCampaign gives each
 * new ad its saved count and date and FillFormats starts from the saved selection. FillFormats
 * then needs the campaign to check those ids and fill the gaps. Selections are stored as ids and
 * resolved through FindAd, so they survive a campaign being rebuilt.
 */
#include "crosspromo/CPAdsManager.h"

#include "crosspromo/CPConfigManager.h"
#include "crosspromo/CPDateHandler.h"
#include "crosspromo/CPJSONManager.h"
#include "crosspromo/CPLog.h"
#include "crosspromo/CPSaveSystem.h"
#include "crosspromo/ICPAdCallbacks.h"
#include "engine/BrowserOpener.h"
#include "engine/WebClient.h"
#include "engine/WebResponse.h"
#include "engine/World.h"

#include <algorithm>
#include <cctype>

namespace SDKBundle {

using namespace std::chrono_literals;

namespace {
// Includes unknown so that FillFormats also visits a selection saved under that name; no new ad is
// chosen for it.
const CPAdFormat kFormats[] = {CPAdFormat::square, CPAdFormat::interstitial, CPAdFormat::native,
                               CPAdFormat::unknown};

std::string Value(const std::map<std::string, std::string>& m, const char* key) {
    auto it = m.find(key);
    return it != m.end() ? it->second : std::string();
}

// Leaves letters, digits and - _ . ~ as they are and writes other bytes as % and two hex digits: a
// space (0x20) becomes %20. The loop variable is unsigned because a negative char would be invalid
// for isalnum and would index hex out of range.
std::string PercentEncode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}
} // namespace

CPAdsManager::CPAdsManager() = default;
CPAdsManager::~CPAdsManager() = default;

engine::WebLimits CPAdsManager::TrackingLimits() {
    engine::WebLimits l;
    l.connectTimeout = 5s;
    l.deadline = 10s;
    l.maxBytes = 64 * 1024; // the answer is not read
    return l;
}

// Without saved data the three maps are emptied rather than left as they were.
void CPAdsManager::LoadSavedAds() {
    const auto& saved = CPSaveSystem::savedData;
    AdsSavedDisplayNumbers = saved ? saved->AdsDisplayNumbers : std::map<int, int>{};
    AdsSavedFirstDisplayCycle = saved ? saved->AdsFirstDisplayCycle : std::map<int, std::string>{};
    SelectedAds = saved ? saved->SelectedAdsForFormat : std::map<std::string, int>{};
}

int CPAdsManager::DisplayedNumberOfAd(int adId) const {
    auto it = AdsSavedDisplayNumbers.find(adId);
    return it != AdsSavedDisplayNumbers.end() ? it->second : 0;
}

// An ad without a saved date gets the minimum date, the same value ResetDisplayCycle writes.
std::string CPAdsManager::FirstDisplayed(int adId) const {
    auto it = AdsSavedFirstDisplayCycle.find(adId);
    return it != AdsSavedFirstDisplayCycle.end() ? it->second : CPDateHandler::MinValueDate();
}

// Fields missing from the feed become empty strings, so an absent asset type ends as
// media_unknown. Only an unknown format yields null.
std::shared_ptr<CPMedia> CPAdsManager::CreateMediaFromJSON(const std::map<std::string, std::string>& m,
                                                           CPAdFormat adFormat) {
    std::shared_ptr<CPMedia> media;
    switch (adFormat) {
    case CPAdFormat::square: {
        auto s = std::make_shared<SquareVideo>();
        s->CallToAction = Value(m, CallToAction);
        s->VideoTitle = Value(m, Title);
        s->AppName = Value(m, AppName);
        s->UrgentStamp = Value(m, UrgentStamp) == "true";
        media = s;
        break;
    }
    case CPAdFormat::interstitial:
        media = std::make_shared<Interstitial>();
        break;
    case CPAdFormat::native: {
        auto n = std::make_shared<Native>();
        n->AppName = Value(m, AppName);
        media = n;
        break;
    }
    case CPAdFormat::unknown:
        CPLog::LogError("Something went wrong with the AdFormat, unable to create AdMedia. Returning null.");
        return nullptr;
    }
    media->Type = MediaFromString(Value(m, AssetType));
    media->Url = Value(m, AssetUrl);
    return media;
}

std::shared_ptr<CPAd> CPAdsManager::CreateAdFromJSON(const CPJSONAd& s) {
    auto ad = std::make_shared<CPAd>();
    ad->Id = s.Id;
    ad->Format = GetFormatFromString(s.Format);
    for (const auto& [name, links] : s.Placements) {
        ad->Placements[name] = {links.Impression_Link, links.Click_Link};
    }
    ad->CappingLimit = s.Capping_Limit;
    ad->Priority = s.Priority;
    ad->StoreId = s.StoreId;
    // The feed carries limits but no counts, so progress towards the cap is restored from the
    // saved maps by ad id.
    ad->DisplayNumber = DisplayedNumberOfAd(s.Id);
    ad->FirstDisplayDate = FirstDisplayed(s.Id);
    ad->SetMedia(CreateMediaFromJSON(s.Media, ad->Format));
    // Captures this manager, so it must outlive any media that can still report to the ad.
    ad->Callback = [this](CPAd& ready) { AdMediaLoaded(ready); };
    return ad;
}

// With no parsed feed the current campaign stays in place. Otherwise the new one is built
// completely before it replaces the old, whose ads live on only where someone else shares them.
void CPAdsManager::RefreshCampaign(const CPJSONManager& instance) {
    if (!instance.JSONContent) {
        return;
    }
    const CPJSON& feed = *instance.JSONContent;
    CPCampaign campaign;
    campaign.CappingDuration = feed.Capping_Duration;
    campaign.CacheDuration = feed.Cache_Duration;
    campaign.CampaignRetrievalDate = instance.JSONRetrievalDate;
    for (const CPJSONAd& a : feed.Ads) {
        campaign.Ads.push_back(CreateAdFromJSON(a));
    }
    Campaign = std::move(campaign);
}

std::shared_ptr<CPAd> CPAdsManager::FindAd(int id) const {
    if (!Campaign) {
        return nullptr;
    }
    auto it = std::find_if(Campaign->Ads.begin(), Campaign->Ads.end(),
                           [id](const auto& ad) { return ad->Id == id; });
    return it != Campaign->Ads.end() ? *it : nullptr;
}

void CPAdsManager::FillFormats(CPConfigManager& instance) {
    if (!Campaign) {
        return;
    }
    for (CPAdFormat format : kFormats) {
        const std::string name = GetStringFromFormat(format);
        if (auto it = SelectedAds.find(name); it != SelectedAds.end()) {
            auto ad = FindAd(it->second);
            // The id alone is not enough: if the feed now lists a saved square ad 7 as native, the
            // square choice is dropped and picked again below.
            if (ad && ad->Format == format) {
                if (_callbacks != nullptr) {
                    // A kept choice is announced just like a new one, so the callbacks hear of the
                    // selection after each fill.
                    _callbacks->AdSelected(*ad);
                }
                continue;
            }
            SelectedAds.erase(it); // the saved choice is no longer in the feed
        }
        if (format == CPAdFormat::unknown) {
            continue;
        }
        if (auto ad = instance.SelectAdByPriority(Campaign->Ads, format)) {
            SelectedAds[name] = ad->Id;
            if (_callbacks != nullptr) {
                _callbacks->AdSelected(*ad);
            }
        }
    }
}

// Returns an ad only when its media is ready. No selection, an id gone from the campaign and
// unfinished media all end in the same log line and null.
std::shared_ptr<CPAd> CPAdsManager::GetSelectedAdForFormat(CPAdFormat format) const {
    auto it = SelectedAds.find(GetStringFromFormat(format));
    auto ad = it != SelectedAds.end() ? FindAd(it->second) : nullptr;
    if (!ad || !ad->AdMedia || !ad->AdMedia->IsReady()) {
        CPLog::LogError("No ads ready for asked format");
        return nullptr;
    }
    return ad;
}

// Unlike FillFormats, this ignores the current choice and asks for a new pick at once.
void CPAdsManager::ReplaceAdForFormat(CPConfigManager& instance, CPAdFormat format) {
    if (!Campaign) {
        return;
    }
    auto ad = instance.SelectAdByPriority(Campaign->Ads, format);
    if (!ad) {
        // Every ad of the format is capped at 0: nothing can be shown until the feed changes.
        SelectedAds.erase(GetStringFromFormat(format));
        return;
    }
    SelectedAds[GetStringFromFormat(format)] = ad->Id;
    if (_callbacks != nullptr) {
        _callbacks->AdSelected(*ad);
    }
}

void CPAdsManager::AdMediaLoaded(CPAd& ad) {
    if (_callbacks != nullptr) {
        _callbacks->AdReady(ad);
    }
}

void CPAdsManager::AdShown(CPAd& ad) {
    if (_callbacks != nullptr) {
        _callbacks->AdShown(ad);
    }
}

// Joins with & when the link already has a query: "page?a=1" and id "x y" give
// "page?a=1&remote_click_id=x%20y"; without a query the joiner is ?.
std::string CPAdsManager::ClickAddress(const std::string& url, const std::string& udid) {
    const char joiner = url.find('?') == std::string::npos ? '?' : '&';
    return url + joiner + "remote_click_id=" + PercentEncode(udid);
}

bool CPAdsManager::AdClick(const std::string& url, const std::string& /*storeId*/) {
    const std::string address = ClickAddress(url, udid);
    if (browser == nullptr) {
        CPLog::LogWarning("No browser to open " + address);
        return false;
    }
    return browser->Open(address);
}

void CPAdsManager::SendTrackingRequest(const std::string& url) {
    // The client is created on first use, not in the constructor, because it needs the world's
    // main thread.
    if (!_web) {
        _web = std::make_unique<engine::WebClient>(world().mainThread(), 2);
    }
    // Finished handles are dropped before each send, so the list does not grow with every request
    // ever made; pending ones are kept.
    std::erase_if(_tracking, [](const engine::WebRequestHandle& h) { return !h.Pending(); });
    engine::WebRequest request = engine::WebRequest::Get(url);
    request.limits = trackingLimits;
    // Counts attempts, whatever their outcome.
    ++_trackingSent;
    _tracking.push_back(_web->Send(std::move(request), [](const engine::WebResponse& r) {
        // Ok alone does not mean success: an answer such as 404 has no transport error text, so it
        // is logged as an HTTP error instead.
        if (!r.Ok() || r.code >= 400) {
            CPLog::LogError("Error " + std::to_string(r.code) + " : " +
                            (r.Ok() ? "HTTP error" : r.errorText));
        } else {
            CPLog::Log("Event successfully tracked");
        }
    }));
}

// Writes into the caller's maps without clearing them, so entries for ads outside the campaign
// keep their values.
void CPAdsManager::SaveCounters(std::map<int, int>& displayNumbers,
                                std::map<int, std::string>& firstDisplayCycle) const {
    if (!Campaign) {
        return;
    }
    for (const auto& ad : Campaign->Ads) {
        displayNumbers[ad->Id] = ad->DisplayNumber;
        firstDisplayCycle[ad->Id] = ad->FirstDisplayDate;
    }
}

} // namespace SDKBundle
