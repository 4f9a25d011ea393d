#pragma once

#include "crosspromo/CPAd.h"
#include "crosspromo/CPDisplayAsset.h"
#include "crosspromo/CPJSON.h"
#include "crosspromo/ICPAdCallbacks.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class BrowserOpener;
class GameObject;
class World;
} // namespace engine

namespace SDKBundle {

class CPAdsManager;
class CPConfigManager;
class CPFileManager;
class CPJSONManager;
class IPublicCallbacks;
class InterDisplayer;

// The cross-promotion kit as a host sees it. The service root creates it and, when its
// useCPKit setting is on, hands it the "CPKit" object that carries the four working
// components. Nothing happens until InitializeCrossPromo: the game never calls it, so by
// default the kit stays idle and opens no connection; `plinthor --cp-server` does.
class CrossPromotionKit : public ICPJSONCallbacks, public ICPAdCallbacks {
public:
    CrossPromotionKit();
    ~CrossPromotionKit() override;

    // Mirrors the service root's setting: off, initialisation and requests do nothing.
    bool useCPKit = false;
    // Opens click links and store pages; nullptr opens nothing.
    engine::BrowserOpener* browser = nullptr;
    // Builds the full-screen interstitial layout (it lives with the scenes).
    std::function<InterDisplayer&(engine::World&)> interCanvasFactory;

    int AppId = -1;
    REQUEST_SERVER TargetServer = REQUEST_SERVER::PREPROD;
    CPFileManager* files = nullptr;
    CPAdsManager* ads = nullptr;
    CPConfigManager* config = nullptr;
    CPJSONManager* json = nullptr;
    IPublicCallbacks* Callbacks = nullptr;
    bool isInit = false;
    bool isJSONSet = false;
    std::string udid;

    // Adds the four components to a new "CPKit" child of `parent`.
    static engine::GameObject& CreateKitObject(engine::World& world, engine::GameObject& parent);

    void SetConfigManagers(engine::GameObject* cpKit);
    engine::GameObject* Config() const { return _kitObject; }
    void InitializeCrossPromo(REQUEST_SERVER server, int appId, IPublicCallbacks* callback);
    void SetCallback(IPublicCallbacks* callback);
    void AskCreative(const std::string& placement, CPAdFormat format);
    bool CreativeReady(const std::string& placement, CPAdFormat format) const;
    std::unique_ptr<CPDisplayAsset> GetAdForPlacement(const std::string& placement, CPAdFormat format);
    std::unique_ptr<CPDisplayAsset> GetDisplayAssetForFormat(CPAdFormat format, const CPAd& selectedAd,
                                                             const CPAdPlacementLinks& links);
    // The interstitial on screen, or nullptr.
    InterDisplayer* ShowInterstitial(std::unique_ptr<CPDisplayInterstitial> adInfos);
    void SaveCrosspromotion();
    void Quit();

    // Opens the promoted app's store page: "market://details?id=" and the store id.
    bool openAppInStore(const std::string& appID);
    void appstoreClosed();
    std::string GetUDID();
    static std::string GetCustomUDID();

    void JSONLoaded() override;
    void JSONFailedLoading() override;
    void AdSelected(CPAd& ad) override;
    void AdReady(CPAd& ad) override;
    void AdShown(CPAd& ad) override;

private:
    void InternalInit(REQUEST_SERVER server, int appId);
    void SetJSON();
    bool Wired(const char* action) const;

    engine::GameObject* _kitObject = nullptr;
};

} // namespace SDKBundle
