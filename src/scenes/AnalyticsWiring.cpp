/*
 * Creates the analytics and notification services and connects game events to the reporter.
 * BuildServices makes the reporter first, since the attribution and social services are then
 * attached to its store. The Wire functions fill in callbacks on the game's objects, and each
 * callback looks up the reporter when it fires, so the wiring does not depend on one existing yet.
 * Upload starts only from the bundle's consent callback.
 */
#include "scenes/AnalyticsWiring.h"

#include "ads/SDKBundleManager.h"
#include "analytics/AnalyticEvets.h"
#include "analytics/AnalyticsConfigHandler.h"
#include "analytics/AnalyticsInit.h"
#include "analytics/ConversionAttributionManager.h"
#include "analytics/InstallAttributionManager.h"
#include "analytics/NotificationTest.h"
#include "analytics/PushNotificationManager.h"
#include "analytics/PushNotificationSessionCheck.h"
#include "analytics/SocialEventsManager.h"
#include "engine/DeviceIdentifier.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "remoteconfig/ABTesting.h"
#include "rewards/BoosterManager.h"
#include "rewards/PermanentEarningBonus.h"
#include "ui/GamePlayGui.h"

namespace scenes::analytics_wiring {

namespace {
// Runs `report` with the reporter when there is one.
template <class F> void WithReporter(F&& report) {
    // With no reporter the event is lost rather than queued. The call is immediate, so the lambdas
    // passed in may refer to the caller's arguments.
    if (AnalyticEvets* reporter = AnalyticEvets::Instance()) {
        report(*reporter);
    }
}
} // namespace

void BuildServices(engine::World& world, const StartupConfig& config, SDKBundle::SDKBundleManager& bundle) {
    // The reporter, its services and the consent hook are set up together, once. Running this
    // block again for the same bundle would wrap the consent callback a second time.
    if (AnalyticEvets::Instance() == nullptr) {
        engine::GameObject& object = world.CreateObject("AnalyticEvets");
        object.SetActive(false); // scene values first, then Awake opens the store
        auto& reporter = object.AddComponent<AnalyticEvets>();
        reporter.dataDir = config.dataDir;
        reporter.capBytes = config.analyticsCapBytes;
        // Plain pointers into the bundle, which keeps ownership, so the bundle must outlive the
        // reporter's use of them.
        reporter.social = bundle.socialEventsManager.get();
        reporter.installAttribution = bundle.installAttributionManager.get();
        reporter.conversionAttribution = bundle.conversionAttributionManager.get();
        object.SetActive(true);

        // Fetched after activation, because the store is opened in Awake; asking earlier would
        // come before that.
        SDKBundle::EventSink* store = reporter.Store();
        bundle.socialEventsManager->AttachService(store);
        bundle.installAttributionManager->AttachService(store);
        bundle.conversionAttributionManager->AttachService(store);
        // The ad pacing starts this service with its keys; when it has none, the
        // analytics settings may still start it.
        if (!bundle.conversionAttributionManager->Started()) {
            // Skipped when the service already runs, so these settings do not replace the keys it
            // was started with.
            bundle.conversionAttributionManager->Init(config.conversionDevKey, config.conversionAndroidAppId,
                                                      config.conversionIosAppId);
        }

        auto& init = world.CreateObject("AnalyticsInit").AddComponent<AnalyticsInit>();
        SDKBundle::AnalyticsConfigHandler* handler = bundle.analyticsConfigHandler.get();
        // Both captured pointers are plain ones, so the handler and the store must still exist
        // when onReady fires.
        init.onReady.AddListener([handler, store] { handler->DependenciesChecked(store, "available"); });

        // Without an address or a data folder the consent callback stays untouched and no upload
        // is arranged. The folder is needed for the device identifier below.
        if (!config.analyticsUrl.empty() && !config.dataDir.empty()) {
            SDKBundle::AnalyticsUploader::Settings upload;
            upload.url = config.analyticsUrl;
            upload.projectKey = config.analyticsProjectKey;
            upload.deviceId = engine::DeviceIdentifier::LoadOrCreate(config.dataDir);
            // The earlier callback is moved out and called first by the new one, so consent still
            // reaches whoever registered before. It may be empty, hence the check inside.
            auto previous = std::move(bundle.onConsentGranted);
            // The settings are captured by value, because the local variable is gone by the time
            // consent is given.
            bundle.onConsentGranted = [previous, upload] {
                if (previous) {
                    previous();
                }
                WithReporter([&upload](AnalyticEvets& r) { r.StartUpload(upload); });
            };
        }
    }
    // Checked apart from the reporter, so the notification objects can be created even when the
    // reporter already exists.
    if (NotificationTest::instance == nullptr) {
        world.CreateObject("PushNotificationSessionCheck").AddComponent<PushNotificationSessionCheck>();
        engine::GameObject& reminders = world.CreateObject("NotificationTest");
        // Left inactive here, unlike the reporter's object; the push notification manager receives
        // the object itself and not the component.
        reminders.SetActive(false);
        reminders.AddComponent<NotificationTest>();
        world.CreateObject("PushNotificationManager").AddComponent<PushNotificationManager>().notificationTest =
            &reminders;
    }
}

void WireAbTesting(ABTesting& ab) {
    // This adds a listener rather than replacing one, so wiring the same ABTesting twice would
    // report each join twice.
    ab.onJoinTest.AddListener(
        [](std::string letter) { WithReporter([&letter](AnalyticEvets& r) { r.LogJoinABTestPanelEvent(letter); }); });
}

void WireGameManager(Managers::GameManager& gm) {
    // The callbacks below are assigned, so wiring the same object again replaces them and does not
    // double the reports. The numbers are copied into the inner lambda.
    gm.reportBuildingCompleted = [](int world, int level) {
        WithReporter([=](AnalyticEvets& r) { r.LogWorld_X_completedEvent(world, level); });
    };
    gm.reportBuildingUnlocked = [](int world, int level) {
        WithReporter([=](AnalyticEvets& r) { r.LogWorld_X_unlockEvent(world, level); });
    };
}

void WireHud(UiScripts::GamePlayGui& gui) {
    // Called with the level reached and passed on unchanged; the reporter is found at that moment,
    // so the HUD can be wired before the services exist.
    gui.reportLevelAchieved = [](int level) {
        WithReporter([=](AnalyticEvets& r) { r.LogLevel_achievedEvent(level); });
    };
    gui.reportOrnamentPurchased = [](int world, const std::string& ornament) {
        WithReporter([&](AnalyticEvets& r) { r.LogOrnament_purchasedEvent(world, ornament); });
    };
}

void WireBoosters(Managers::BoosterManager& boosters, Helpers::PermanentEarningBonus& doubler) {
    boosters.reportBoosterBought = [](const std::string& value, int minutes) {
        WithReporter([&](AnalyticEvets& r) { r.LogBooster_boughtEvent(value, minutes); });
    };
    // Time warps use the same event as boosters, through the form that takes no minutes.
    boosters.reportTimeWarpBought = [](const std::string& hours) {
        WithReporter([&](AnalyticEvets& r) { r.LogBooster_boughtEvent(hours); });
    };
    doubler.reportBonusDisplayed = BonusDisplayedReport();
    // The doubler reports its own placement here, as RewardPlacement gives none for x2Permanent;
    // reporting it there too would count the video twice.
    doubler.reportRewardedVideo = [](const std::string& placement) {
        WithReporter([&](AnalyticEvets& r) { r.LogAd_rewarded_shownEvent(placement); });
    };
}

// The returned function captures nothing, so it can be stored by other offers and outlive the
// objects it was wired with.
std::function<void(const std::string&)> BonusDisplayedReport() {
    return [](const std::string& bonus) {
        WithReporter([&](AnalyticEvets& r) { r.LogBonus_displayedEvent(bonus); });
    };
}

} // namespace scenes::analytics_wiring
