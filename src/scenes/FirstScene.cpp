/*
 * Sets up the two scenes that run before the game: the first prepares the ad, consent and
 * cross-promotion services, the second prepares remote settings, the memory guard and the loader
 * that leads to the main scene. Control passes along by scene name, from the consent step to
 * SingletonScene and from the loader to MainScene. Long-lived services are guarded by their
 * Instance pointers, so building a scene again doesn't duplicate them. They are configured on
 * inactive objects and then activated, so their Awake sees finished settings.
 */
#include "scenes/FirstScene.h"

#include "ads/GDPRController.h"
#include "ads/GDPRIntegration.h"
#include "ads/GDPRManager.h"
#include "ads/LocalMediationNetwork.h"
#include "ads/SDKBundleManager.h"
#include "crosspromo/CPJSONManager.h"
#include "crosspromo/CPSaveSystem.h"
#include "crosspromo/CrossPromotionKit.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "remoteconfig/ABTesting.h"
#include "scenes/AnalyticsWiring.h"
#include "scenes/AdsWiring.h"
#include "scenes/CrossPromoDevHost.h"
#include "scenes/CrossPromoScreens.h"
#include "scenes/MainScene.h"
#include "scenes/StartupScreens.h"
#include "ui/RateUsScript.h"
#include "world/LoadScene.h"
#include "world/MemoryManager.h"

namespace scenes {

void FirstScene::Build(engine::World& world, const StartupConfig& config) {
    // A launch begins here: the settings are not in yet.
    LoadScene::abLoaded = false;
    // Without a device the region keeps the value it already had.
    if (const engine::Device* device = Managers::GameManager::device) {
        SDKBundle::GDPRManager::isoRegion = device->Region();
    }
    SDKBundle::GDPRController::privacyPolicyAddress = config.privacyPolicyUrl;
    // An empty store address leaves the existing one in place, whereas the privacy address above
    // is overwritten even by an empty one.
    if (!config.storePageUrl.empty()) {
        Helpers::RateUsScript::storePageAddress = config.storePageUrl;
    }

    startup_screens::BuildSplash(world);
    // When the bundle already exists the whole block is skipped, so the ad, kit and analytics
    // settings of a later build are not applied.
    if (SDKBundle::SDKBundleManager::Instance == nullptr) {
        engine::GameObject& bundle = world.CreateObject("SDKBundle");
        bundle.SetActive(false); // scene settings first, then Awake creates the modules
        // The ad network lives beside the handler it serves, for the whole process.
        auto& network = bundle.AddComponent<SDKBundle::LocalMediationNetwork>();
        network.Configure(config.ads);
        auto& root = bundle.AddComponent<SDKBundle::SDKBundleManager>();
        root.mediationSdk = &network;
        root.GDPR = config.askConsent;
        // A development server address is enough to switch the kit on: with useCPKit false and
        // cpServerUrl filled in, useCPKit becomes true and the server takes the place of the
        // preproduction address. The production address is left as configured.
        const bool devKit = !config.cpServerUrl.empty();
        root.useCPKit = config.useCPKit || devKit;
        SDKBundle::CPSaveSystem::SetDataDirectory(config.dataDir);
        SDKBundle::CPJSONManager::PROD_URL = config.cpProductionUrl;
        SDKBundle::CPJSONManager::PREPROD_URL = devKit ? config.cpServerUrl : config.cpPreproductionUrl;
        if (root.useCPKit) {
            // The kit's object is created while the bundle is still inactive, so it exists by the
            // time the bundle's Awake runs.
            SDKBundle::CrossPromotionKit::CreateKitObject(world, bundle);
        }
        root.attributionApiKey = config.attributionApiKey;
        root.popupFactory = [](engine::World& w) -> SDKBundle::GDPRController& {
            return startup_screens::BuildConsentPopup(w);
        };
        bundle.SetActive(true);
        // Comes after activation, because the services are handed a root whose Awake has already
        // created its modules.
        analytics_wiring::BuildServices(world, config, root);
        if (devKit && root.crossPromoManager != nullptr) {
            // A development action: the game itself never initialises the kit.
            SDKBundle::CrossPromotionKit& kit = *root.crossPromoManager;
            kit.interCanvasFactory = [](engine::World& w) -> SDKBundle::InterDisplayer& {
                return crosspromo_screens::BuildInterstitial(w);
            };
            auto& host = bundle.AddComponent<CrossPromoDevHost>();
            // The host gets its kit and scene, and the kit its canvas factory, before
            // initialisation starts, so a callback that comes at once finds them ready.
            host.kit = &kit;
            host.gameScene = MainScene::name;
            kit.InitializeCrossPromo(SDKBundle::REQUEST_SERVER::PREPROD, config.cpAppId, &host);
        }
    }
    // Stands outside the guard, so each build of this scene gets its own consent step and can move
    // on even when the bundle already exists.
    world.CreateObject("GDPRIntegration").AddComponent<SDKBundle::GDPRIntegration>().nextScene =
        SingletonScene::name;
}

void SingletonScene::Build(engine::World& world, const StartupConfig& config) {
    startup_screens::BuildSplash(world);
    startup_screens::EnsureLoadingAnimation(world);
    if (ABTesting::Instance == nullptr) {
        engine::GameObject& object = world.CreateObject("ABTesting");
        object.SetActive(false);
        auto& ab = object.AddComponent<ABTesting>();
        ab.releaseAddress = config.abReleaseUrl;
        ab.developmentAddress = config.abDevelopmentUrl;
        ab.developmentBuild = config.developmentBuild;
        ab.limits = config.abLimits;
        // Assigned before activation, so a load that finishes immediately still raises the flag.
        // The flag is static and the handler captures nothing, so it doesn't depend on this
        // scene's objects staying alive.
        ab.onLoaded = [] { LoadScene::abLoaded = true; };
        analytics_wiring::WireAbTesting(ab);
        object.SetActive(true);
    }
    if (MemoryManager::Instance == nullptr) {
        engine::GameObject& object = world.CreateObject("MemoryManager");
        object.SetActive(false);
        auto& guard = object.AddComponent<MemoryManager>();
        // Both values are in place before the guard wakes.
        guard.residentLimitBytes = config.lowMemoryResidentBytes;
        guard.simulateOnce = config.simulateLowMemory;
        object.SetActive(true);
    }
    EnsureAdsIntegration(world, config);
    // The loader is created last, after the settings, the guard and the ads have been set up,
    // since it is what leads out of this scene.
    auto& loader = world.CreateObject("LoadScene").AddComponent<LoadScene>();
    loader.gamePlayScene = MainScene::name;
    loader.waitBeforeLoad = config.loaderWaitBeforeLoad;
    loader.waitBeforeActivation = config.loaderWaitBeforeActivation;
}

} // namespace scenes
