#pragma once

#include "ads/GDPRState.h"
#include "engine/Behaviour.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class BrowserOpener;
class GameObject;
class World;
} // namespace engine

namespace SDKBundle {

class ConversionAttributionManager;
class AnalyticsConfigHandler;
class CrossPromotionKit;
class DebuggerManager;
class GDPRController;
class GDPRManager;
class InstallAttributionManager;
class MediationAdsHandler;
class PopupManager;
class SocialEventsManager;

// The root of the service layer: one object of the first scene that survives scene
// changes and holds the service modules. At start it decides whether the user's consent
// is needed before the advertising and attribution services may run; the consent popup
// collects it. A second copy destroys itself.
class SDKBundleManager : public engine::Behaviour, public GDPRHandler {
public:
    static SDKBundleManager* Instance;
    // Opens addresses in the system browser; set by the app (nullptr: nothing opens).
    static inline engine::BrowserOpener* browser = nullptr;

    SDKBundleManager();
    ~SDKBundleManager() override;

    // Scene settings.
    bool useCPKit = false;
    bool GDPR = true; // ask for consent in consent regions before granting it to the services
    std::string attributionApiKey; // a setting, never a built-in value
    // Builds the consent popup (its layout lives with the scenes).
    std::function<GDPRController&(engine::World&)> popupFactory;

    // Told when the services get the user's consent (the analytics upload waits for it).
    std::function<void()> onConsentGranted;

    bool shouldShowGDPR = false;
    SDKBundleProtocol* protocol = nullptr;

    // The modules, created in this order at creation.
    std::unique_ptr<GDPRManager> gdprManager;
    std::unique_ptr<MediationAdsHandler> adsManager;
    std::unique_ptr<SocialEventsManager> socialEventsManager;
    std::unique_ptr<InstallAttributionManager> installAttributionManager;
    std::unique_ptr<ConversionAttributionManager> conversionAttributionManager;
    std::unique_ptr<DebuggerManager> debuggerManager;
    std::unique_ptr<AnalyticsConfigHandler> analyticsConfigHandler;
    std::unique_ptr<CrossPromotionKit> crossPromoManager;
    std::unique_ptr<PopupManager> popupManager;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    // A quit is the last pause: the cross-promotion state is saved then too.
    void OnApplicationQuit() override;

    void SetProtocol(SDKBundleProtocol* nProtocol) { protocol = nProtocol; }
    // Shows the consent popup over everything; nullptr when no layout is wired.
    GDPRController* ShowGDPR();
    // Starts the services with the user's consent.
    void GDPRConsent();
    void GrantGDPRConsent() override;
    // An editing aid: adds the "CPKit" child when asked and there is none.
    void ManageCPKitComponent(bool toAdd);

private:
    bool _isInstance = false;
};

} // namespace SDKBundle
