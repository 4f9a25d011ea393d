/*
 * Creates the service modules, decides at start whether consent must be asked for, and passes a
 * granted consent on to the services. Awake claims the single instance and builds the modules;
 * Start then reads the stored consent state and either grants at once or raises shouldShowGDPR. In
 * the second case ShowGDPR builds the popup, and GrantGDPRConsent, the handler's entry point, runs
 * the same grant as a direct start. Pause and quit are passed on to the modules that need them.
 */
#include "ads/SDKBundleManager.h"

#include "ads/DebuggerManager.h"
#include "ads/GDPRController.h"
#include "ads/GDPRManager.h"
#include "ads/MediationAdsHandler.h"
#include "ads/PopupManager.h"
#include "analytics/SDKBundleLogs.h"
#include "analytics/SDKBundleVersion.h"
#include "analytics/AnalyticsConfigHandler.h"
#include "analytics/ConversionAttributionManager.h"
#include "analytics/InstallAttributionManager.h"
#include "analytics/SocialEventsManager.h"
#include "crosspromo/CrossPromotionKit.h"
#include "engine/GameObject.h"
#include "engine/PersistentSingleton.h"
#include "engine/World.h"

namespace SDKBundle {

SDKBundleManager* SDKBundleManager::Instance = nullptr;

SDKBundleManager::SDKBundleManager() = default;

SDKBundleManager::~SDKBundleManager() {
    engine::ReleaseInstance(*this, Instance);
}

void SDKBundleManager::Awake() {
    if (!engine::ClaimPersistentInstance(*this, Instance)) {
        return;
    }
    // Set only on the copy that won the claim. A rejected copy has null modules, so Start, pause
    // and quit test this flag before touching them.
    _isInstance = true;
    SDKBundleLogs::Log("Version " + SDKBundleVersion::GetVersion(), SDKBundleLogs::LogLevel::INFO);
    gdprManager = std::make_unique<GDPRManager>();
    adsManager = std::make_unique<MediationAdsHandler>(mediationSdk);
    socialEventsManager = std::make_unique<SocialEventsManager>();
    installAttributionManager = std::make_unique<InstallAttributionManager>();
    conversionAttributionManager = std::make_unique<ConversionAttributionManager>();
    debuggerManager = std::make_unique<DebuggerManager>();
    analyticsConfigHandler = std::make_unique<AnalyticsConfigHandler>();
    crossPromoManager = std::make_unique<CrossPromotionKit>();
    // These settings are copied once, here; changing useCPKit or browser later does not reach the
    // module through this code.
    crossPromoManager->useCPKit = useCPKit;
    crossPromoManager->browser = browser;
    popupManager = std::make_unique<PopupManager>();
    if (useCPKit) {
        engine::Transform* kit = transform().Find("CPKit");
        crossPromoManager->SetConfigManagers(kit != nullptr ? &kit->gameObject() : nullptr);
    }
}

void SDKBundleManager::Start() {
    if (!_isInstance) {
        return;
    }
    debuggerManager->Init();
    const GDPRState state = gdprManager->userState;
    if (state == GDPRState::CONSENTED || state == GDPRState::NOTCONCERNED) {
        shouldShowGDPR = false;
        GDPRConsent();
    } else {
        // With GDPR true, a state that is neither consented nor exempt leaves the services waiting
        // for the popup. With GDPR false, the same state is granted straight away.
        shouldShowGDPR = GDPR;
        if (!GDPR) {
            GDPRConsent();
        }
    }
}

void SDKBundleManager::OnApplicationPause(bool paused) {
    if (!_isInstance) {
        return;
    }
    if (!paused) {
        installAttributionManager->Reconnect();
    } else if (crossPromoManager != nullptr && useCPKit) {
        SDKBundleLogs::Log("Saving the cross-promotion state on pause", SDKBundleLogs::LogLevel::DEBUG);
        crossPromoManager->SaveCrosspromotion();
    }
}

void SDKBundleManager::OnApplicationQuit() {
    if (_isInstance && crossPromoManager != nullptr && useCPKit) {
        crossPromoManager->Quit();
    }
}

GDPRController* SDKBundleManager::ShowGDPR() {
    if (!popupFactory) {
        SDKBundleLogs::LogError("No consent popup layout");
        return nullptr;
    }
    GDPRController& popup = popupFactory(world());
    gdprManager->SetHandler(this);
    GDPRManager* consent = gdprManager.get();
    // The click callback holds a plain pointer to the consent manager, which this object owns, so
    // the popup must not be clicked after this object is gone.
    popup.SetClickCallback([consent] { consent->GrantConsent(); });
    popup.transform().SetAsLastSibling();
    return &popup;
}

// Needs the modules made in Awake. The callback comes last, so its receiver runs after the grant
// has been passed to the ad and attribution modules.
void SDKBundleManager::GDPRConsent() {
    socialEventsManager->CheckActivation();
    adsManager->GrantGDPR(true);
    installAttributionManager->SetApiKey(attributionApiKey); // connects
    installAttributionManager->GrantGDPR();
    if (onConsentGranted) {
        onConsentGranted();
    }
}

void SDKBundleManager::GrantGDPRConsent() {
    GDPRConsent();
    if (protocol != nullptr) {
        protocol->GDPRPopupAccepted();
    }
}

// Looks for the child object itself and does not consult useCPKit. With toAdd false, an existing
// child is reported in the log and stays in place.
void SDKBundleManager::ManageCPKitComponent(bool toAdd) {
    const bool present = transform().Find("CPKit") != nullptr;
    if (toAdd && !present) {
        world().CreateObject("CPKit", &gameObject());
    } else if (!toAdd && present) {
        SDKBundleLogs::Log("There is a CPKit in SDKBundle, remove it");
    }
}

} // namespace SDKBundle
