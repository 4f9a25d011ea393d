/*
 * Joins the kit's components and is the game's way into them. Initialising reads the saved state,
 * registers this object as the callback of the feed and ads managers, and passes on the app id;
 * JSONLoaded then refreshes the campaign and fills the formats. AdSelected fetches media where
 * needed and AdReady reports it to the game. AskCreative takes the selected ad, lines up its
 * successor, and hands over a display asset or shows an interstitial. SetConfigManagers must run
 * before InitializeCrossPromo.
 */
#include "crosspromo/CrossPromotionKit.h"

#include "crosspromo/CPAdsManager.h"
#include "crosspromo/CPConfigManager.h"
#include "crosspromo/CPFileManager.h"
#include "crosspromo/CPJSONManager.h"
#include "crosspromo/CPLog.h"
#include "crosspromo/CPSaveSystem.h"
#include "crosspromo/IPublicCallbacks.h"
#include "crosspromo/InterDisplayer.h"
#include "engine/BrowserOpener.h"
#include "engine/DeviceIdentifier.h"
#include "engine/GameObject.h"
#include "engine/World.h"

#include <random>

namespace SDKBundle {

CrossPromotionKit::CrossPromotionKit() = default;
// The components hold pointers back to this object, `onFailed` through its captured `this`. They
// are detached here so that a late event does not reach a destroyed kit; the component pointers
// must still be valid at this point.
CrossPromotionKit::~CrossPromotionKit() {
    if (json != nullptr) {
        json->SetCallbacks(nullptr);
    }
    if (ads != nullptr) {
        ads->SetCallbacks(nullptr);
    }
    if (files != nullptr) {
        files->onFailed = nullptr;
    }
}

// Adds the four components that SetConfigManagers looks up by type; Wired refuses to initialise if
// one of them is absent.
engine::GameObject& CrossPromotionKit::CreateKitObject(engine::World& world, engine::GameObject& parent) {
    engine::GameObject& kit = world.CreateObject("CPKit", &parent);
    kit.AddComponent<CPFileManager>();
    kit.AddComponent<CPAdsManager>();
    kit.AddComponent<CPConfigManager>();
    kit.AddComponent<CPJSONManager>();
    return kit;
}

void CrossPromotionKit::SetConfigManagers(engine::GameObject* cpKit) {
    _kitObject = cpKit;
    if (cpKit == nullptr) {
        CPLog::LogWarning("No CPKit object: the kit has no components");
        return;
    }
    files = cpKit->GetComponent<CPFileManager>();
    ads = cpKit->GetComponent<CPAdsManager>();
    config = cpKit->GetComponent<CPConfigManager>();
    json = cpKit->GetComponent<CPJSONManager>();
}

bool CrossPromotionKit::Wired(const char* action) const {
    if (files != nullptr && ads != nullptr && config != nullptr && json != nullptr) {
        return true;
    }
    CPLog::LogError(std::string(action) + ": the kit's components are missing");
    return false;
}

// The server and app id count on the first successful call; later calls just replace the callback.
// With a null callback the state is loaded but the feed is not requested, which is left to
// SetCallback or to a later call with a callback.
void CrossPromotionKit::InitializeCrossPromo(REQUEST_SERVER server, int appId, IPublicCallbacks* callback) {
    if (!useCPKit || !Wired("InitializeCrossPromo")) {
        return;
    }
    if (!isInit) {
        InternalInit(server, appId);
        isInit = true;
    }
    Callbacks = callback;
    if (callback != nullptr) {
        SetJSON();
    }
}

void CrossPromotionKit::InternalInit(REQUEST_SERVER server, int appId) {
    // UNDEFINED and a negative id mean "keep the value already set".
    if (server != REQUEST_SERVER::UNDEFINED) {
        TargetServer = server;
    }
    if (appId >= 0) {
        AppId = appId;
    }
    // Must come first, because the choice of `udid` below reads `savedData`. A saved id wins over
    // a newly obtained one, which keeps the id stable between launches.
    CPSaveSystem::LoadCPData();
    udid = CPSaveSystem::savedData && !CPSaveSystem::savedData->UDID.empty() ? CPSaveSystem::savedData->UDID
                                                                             : GetUDID();
    ads->LoadSavedAds();
    files->LoadSavedData();
    json->SetCallbacks(this);
    ads->SetCallbacks(this);
    ads->browser = browser;
    ads->udid = udid;
    // Looks at `Callbacks` when the failure happens, so a callback replaced later still receives
    // it.
    files->onFailed = [this](const CPMedia& media, const std::string& reason) {
        if (Callbacks != nullptr) {
            Callbacks->MediaFailed(media.Url, reason);
        }
    };
    json->SetServer(TargetServer);
}

void CrossPromotionKit::SetCallback(IPublicCallbacks* callback) {
    if (!isInit) {
        return;
    }
    Callbacks = callback;
    SetJSON();
}

void CrossPromotionKit::SetJSON() {
    // Both InitializeCrossPromo and SetCallback end up here; the flag keeps a change of callback
    // from asking for the feed a second time.
    if (isJSONSet) {
        return;
    }
    isJSONSet = true;
    if (AppId >= 0) {
        json->SetAppId(AppId, config);
    } else {
        CPLog::LogError("Appid is not correct : " + std::to_string(AppId) +
                        ". Please update it to a correct value");
    }
}

void CrossPromotionKit::JSONLoaded() {
    // The order matters: the capping check works on the ads of the refreshed campaign, and the
    // game is told last, when the formats have been filled.
    ads->RefreshCampaign(*json);
    if (ads->Campaign) {
        CPConfigManager::CheckCapping(ads->Campaign->Ads, ads->Campaign->CappingDuration);
    }
    ads->FillFormats(*config);
    if (Callbacks != nullptr) {
        Callbacks->CPKitInitialized();
    }
}

void CrossPromotionKit::JSONFailedLoading() {
    CPLog::LogError("JSON Failed loading, try to init the Kit again. (" + json->LastFailure + ")");
    if (Callbacks != nullptr) {
        Callbacks->CPKitFailedInitialized();
    }
}

void CrossPromotionKit::AdSelected(CPAd& ad) {
    if (!ad.AdMedia) {
        return;
    }
    // A stored path is not enough, since the file may have been removed from the cache; in that
    // case the media is loaded again.
    if (ad.AdMedia->IsReady() && CPFileManager::CheckFile(ad.AdMedia->Path)) {
        AdReady(ad);
    } else {
        files->LoadAsset(ad.AdMedia);
    }
}

void CrossPromotionKit::AdReady(CPAd& ad) {
    CPLog::Log("Ad with id " + std::to_string(ad.Id) + " is ready.");
    if (Callbacks == nullptr) {
        return;
    }
    switch (ad.Format) {
    case CPAdFormat::square:
        Callbacks->SquareVideoReady();
        break;
    case CPAdFormat::interstitial:
        Callbacks->InterstitialReady();
        break;
    case CPAdFormat::native:
        Callbacks->NativeAdReady();
        break;
    case CPAdFormat::unknown:
        break;
    }
}

void CrossPromotionKit::AdShown(CPAd& ad) {
    CPLog::Log("Ad with id " + std::to_string(ad.Id) + " has been shown.");
    if (ad.Format == CPAdFormat::interstitial) {
        if (Callbacks != nullptr) {
            Callbacks->InterstitialShown();
        }
    } else {
        CPLog::Log("Other format than Fullscreen does not need anything from 'Shown'");
    }
}

// A query without side effects: unlike GetAdForPlacement it neither counts a display nor replaces
// the selected ad. It needs a selected ad, media present on disk and links for this placement.
bool CrossPromotionKit::CreativeReady(const std::string& placement, CPAdFormat format) const {
    if (ads == nullptr) {
        return false;
    }
    auto it = ads->SelectedAds.find(GetStringFromFormat(format));
    auto ad = it != ads->SelectedAds.end() ? ads->FindAd(it->second) : nullptr;
    return ad && ad->AdMedia && ad->AdMedia->IsReady() && CPFileManager::CheckFile(ad->AdMedia->Path) &&
           ad->Placements.count(placement) > 0;
}

// Takes the selected ad for use: counts a display, moves the format on to another choice and
// returns an asset built from the ad taken. Returns null if no usable ad has this placement.
std::unique_ptr<CPDisplayAsset> CrossPromotionKit::GetAdForPlacement(const std::string& placement,
                                                                     CPAdFormat format) {
    auto ad = ads->GetSelectedAdForFormat(format);
    // Media that left the cache since it was downloaded cannot be shown.
    if (ad && !CPFileManager::CheckFile(ad->AdMedia->Path)) {
        CPLog::LogError("The media of ad " + std::to_string(ad->Id) + " is no longer in the cache");
        // With the path empty `IsReady` is false, so CreativeReady stops offering this ad until
        // the reload sets a path again.
        ad->AdMedia->Path.clear();
        files->LoadAsset(ad->AdMedia);
        ad = nullptr;
    }
    // Also taken when the format has no selected ad or its media has just been sent for reloading,
    // so the warning can appear for a placement that exists.
    if (!ad || ad->Placements.count(placement) == 0) {
        CPLog::LogWarning("Placement " + placement + " does not exist in current context, returning NULL.");
        return nullptr;
    }
    // The count test above guarantees that the links exist. They are copied, and `ad` keeps the
    // old choice at hand, so the asset is still built from this ad after the format has moved on.
    const CPAdPlacementLinks links = *ad->LinksForPlacement(placement);
    ad->AddDisplay();
    ads->ReplaceAdForFormat(*config, format);
    return GetDisplayAssetForFormat(format, *ad, links);
}

std::unique_ptr<CPDisplayAsset> CrossPromotionKit::GetDisplayAssetForFormat(CPAdFormat format,
                                                                            const CPAd& selectedAd,
                                                                            const CPAdPlacementLinks& links) {
    std::unique_ptr<CPDisplayAsset> asset;
    switch (format) {
    case CPAdFormat::square: {
        auto s = std::make_unique<CPDisplaySquare>();
        // If the media is of another class the texts keep their defaults, and the asset is still
        // returned with its path and links.
        if (const auto* media = dynamic_cast<const SquareVideo*>(selectedAd.AdMedia.get())) {
            s->AppName = media->AppName;
            s->CallToAction = media->CallToAction;
            s->VideoTitle = media->VideoTitle;
            s->UrgentStamp = media->UrgentStamp;
        }
        asset = std::move(s);
        break;
    }
    case CPAdFormat::interstitial:
        asset = std::make_unique<CPDisplayInterstitial>();
        break;
    case CPAdFormat::native: {
        auto n = std::make_unique<CPDisplayNative>();
        if (const auto* media = dynamic_cast<const Native*>(selectedAd.AdMedia.get())) {
            n->AppName = media->AppName;
        }
        asset = std::move(n);
        break;
    }
    case CPAdFormat::unknown:
        // Returns at once, because the shared assignments below dereference `asset`.
        return nullptr;
    }
    asset->Path = selectedAd.AdMedia->Path;
    asset->StoreId = selectedAd.StoreId;
    asset->TrackingLinks = links;
    asset->Instance = ads;
    return asset;
}

void CrossPromotionKit::AskCreative(const std::string& placement, CPAdFormat format) {
    if (!useCPKit || !isInit) {
        return;
    }
    // `asset` is destroyed when this method returns unless ownership is passed on, so a receiver
    // of a square or native asset must copy what it wants to keep.
    std::unique_ptr<CPDisplayAsset> asset = GetAdForPlacement(placement, format);
    switch (format) {
    case CPAdFormat::square:
        if (Callbacks == nullptr) {
            return;
        }
        if (auto* s = dynamic_cast<CPDisplaySquare*>(asset.get())) {
            Callbacks->SquareVideoReceived(*s);
        } else {
            Callbacks->SquareVideoFailed(placement);
        }
        break;
    case CPAdFormat::native:
        if (Callbacks == nullptr) {
            return;
        }
        if (auto* n = dynamic_cast<CPDisplayNative*>(asset.get())) {
            Callbacks->NativeAdReceived(*n);
        } else {
            Callbacks->NativeAdFailed(placement);
        }
        break;
    case CPAdFormat::interstitial:
        if (auto* i = dynamic_cast<CPDisplayInterstitial*>(asset.get())) {
            if (Callbacks != nullptr) {
                Callbacks->InterstitialStart();
            }
            // `i` points to the same object as `asset`. Releasing it first leaves the new
            // unique_ptr as sole owner; otherwise the object would be deleted twice.
            asset.release();
            if (ShowInterstitial(std::unique_ptr<CPDisplayInterstitial>(i)) != nullptr &&
                Callbacks != nullptr) {
                Callbacks->InterstitialShown();
            }
        } else if (Callbacks != nullptr) {
            Callbacks->InterstitialFailed(placement);
        }
        break;
    case CPAdFormat::unknown:
        break;
    }
}

// Returns null if there is no layout factory or kit object, or if the displayer's Init refuses the
// asset. AskCreative reports the interstitial as shown only for a non-null result.
InterDisplayer* CrossPromotionKit::ShowInterstitial(std::unique_ptr<CPDisplayInterstitial> adInfos) {
    if (!interCanvasFactory || _kitObject == nullptr) {
        CPLog::LogError("No interstitial layout: the interstitial is not shown");
        return nullptr;
    }
    InterDisplayer& displayer = interCanvasFactory(_kitObject->world());
    if (!displayer.Init(std::move(adInfos), false)) {
        return nullptr;
    }
    return &displayer;
}

void CrossPromotionKit::SaveCrosspromotion() {
    // Without a campaign and its source text nothing is written, so a session that never got a
    // feed leaves the earlier state file as it was.
    if (ads == nullptr || json == nullptr || files == nullptr || !ads->Campaign || json->JSONSource.empty()) {
        return;
    }
    CPSaveSystem::SaveCPData(*ads, *files, *json, AppId, ServerName(TargetServer), GetUDID());
}

void CrossPromotionKit::Quit() {
    CPLog::Log("Application quit: saving the kit's state", CPLog::LogLevel::DEBUG);
    SaveCrosspromotion();
}

bool CrossPromotionKit::openAppInStore(const std::string& appID) {
    const std::string address = "market://details?id=" + appID;
    if (browser == nullptr) {
        CPLog::LogWarning("AppstoreHandler:: No store opener, cannot open " + address);
        return false;
    }
    // The store id comes from the feed: only the store's own scheme (or https) may open.
    if (!engine::BrowserOpener::IsAllowed(address) || appID.find_first_of("/?#&% ") != std::string::npos) {
        CPLog::LogError("AppstoreHandler:: Refusing store id " + appID);
        return false;
    }
    return browser->Open(address);
}

void CrossPromotionKit::appstoreClosed() {
    CPLog::Log("AppstoreHandler:: Appstore closed.");
}

// Tries the value in memory, then the device identifier kept in the data folder (the parent of the
// cache folder), then a random id. "n/a" is treated as no identifier. A random id lasts beyond
// this run by being saved in the state file, which InternalInit reads first.
std::string CrossPromotionKit::GetUDID() {
    if (!udid.empty()) {
        return udid;
    }
    const auto cache = CPSaveSystem::CPCachePath();
    if (!cache.empty()) {
        udid = engine::DeviceIdentifier::LoadOrCreate(cache.parent_path());
    }
    if (udid.empty() || udid == "n/a") {
        udid = GetCustomUDID();
    }
    return udid;
}

std::string CrossPromotionKit::GetCustomUDID() {
    std::random_device device;
    std::mt19937_64 random(device());
    static const char* hex = "0123456789abcdef";
    std::string id = "cp";
    for (int i = 0; i < 32; ++i) {
        // The mask keeps the low four bits, 0 to 15, which index the 16 digits. The result is "cp"
        // and 32 digits, 34 characters in all.
        id += hex[random() & 15];
    }
    return id;
}

} // namespace SDKBundle
