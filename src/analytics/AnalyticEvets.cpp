/*
 * Turns game happenings into named events and routes them to up to four destinations. The Log
 * methods build a name and at most one parameter, and Send picks the destinations by its four
 * flags, skipping those that are null. Awake opens the store and also feeds it crash log entries,
 * which bypass Send. LateUpdate flushes the store and wakes the uploader, which exists only once
 * StartUpload has been accepted; pause and quit sync the store.
 */
#include "analytics/AnalyticEvets.h"

#include "analytics/ConversionAttributionManager.h"
#include "analytics/InstallAttributionManager.h"
#include "analytics/SocialEventsManager.h"
#include "economy/Preferences.h"
#include "engine/Log.h"
#include "engine/PersistentSingleton.h"

#include <cstdio>
#include <ctime>
#include <map>

using SDKBundle::EventParam;
using SDKBundle::OptionalParam;

AnalyticEvets* AnalyticEvets::instance = nullptr;

AnalyticEvets::~AnalyticEvets() {
    // Only the claiming copy detaches the observer, so destroying a duplicate leaves the
    // survivor's in place. It must happen here, before the members are destroyed, because the
    // observer holds a plain pointer to the store.
    if (_isInstance) {
        engine::CrashLog().SetObserver(nullptr);
    }
    engine::ReleaseInstance(*this, instance);
}

void AnalyticEvets::Awake() {
    if (!engine::ClaimPersistentInstance(*this, instance)) {
        return;
    }
    _isInstance = true;
    if (!dataDir.empty()) {
        std::string error;
        _store = SDKBundle::AnalyticsStore::Open(dataDir, capBytes, error);
        if (_store == nullptr) {
            engine::EngineLog().Error("Analytics events are not recorded: " + error);
        } else {
            engine::World* w = &world();
            // The clock reads time through a plain world pointer, so the world has to outlive the
            // store's use of it.
            _store->gameClock = [w] { return w->time().time; };
            // The crash reporter's lines are also an event of the analytics service.
            SDKBundle::AnalyticsStore* store = _store.get();
            engine::CrashLog().SetObserver([store](const engine::LogEntry& entry) {
                store->Deliver(SDKBundle::AnalyticsDestination::Analytics, "exception",
                               EventParam{"message", entry.text});
            });
        }
    }
    StampLaunchDate();
}

// Writes the date only while the preference is empty, so later launches keep the first value.
// Exceptions are caught and logged here, so a failed stamp does not stop Awake.
void AnalyticEvets::StampLaunchDate() {
    try {
        Preferences& prefs = Preferences::Instance();
        if (!prefs.Launch_date().empty()) {
            return;
        }
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        if (localtime_r(&now, &local) == nullptr) {
            throw std::runtime_error("no local time");
        }
        // The format gives 19 characters for a four-digit year, which fits with its terminator.
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
        prefs.SetLaunch_date(text);
    } catch (const std::exception& e) {
        engine::CrashLog().Error(std::string("Exception occur at AnalyticEvets Launch_date ") + e.what());
    }
}

void AnalyticEvets::LateUpdate() {
    // Flush stands before the uploader test, so events are flushed even while no upload runs. A
    // result of zero leaves the uploader asleep.
    if (_store != nullptr && _store->Flush() > 0 && _uploader != nullptr) {
        _uploader->Wake();
    }
}

void AnalyticEvets::StartUpload(const SDKBundle::AnalyticsUploader::Settings& settings) {
    // A second call is ignored, so the settings of the first accepted call stay in force.
    if (_store == nullptr || settings.url.empty() || _uploader != nullptr) {
        return;
    }
    engine::EngineLog().Info("Analytics events are uploaded to " + settings.url);
    _uploader = std::make_unique<SDKBundle::AnalyticsUploader>(dataDir, settings);
}

void AnalyticEvets::OnApplicationPause(bool paused) {
    if (paused && _store != nullptr) {
        _store->Sync(); // the app may be ended while paused
    }
}

void AnalyticEvets::OnApplicationQuit() {
    if (_store != nullptr) {
        _store->Sync();
    }
}

// The flags stand for social, store, install attribution and conversion attribution, in that
// order. Install attribution receives the name alone, so a parameter is lost there.
void AnalyticEvets::Send(bool s, bool f, bool t, bool a, const std::string& name, const OptionalParam& param) {
    if (s && social != nullptr) {
        social->TrackEvent(name, param);
    }
    if (f && _store != nullptr) {
        _store->Deliver(SDKBundle::AnalyticsDestination::Analytics, name, param);
    }
    if (t && installAttribution != nullptr) {
        installAttribution->SendEvent(name);
    }
    if (a && conversionAttribution != nullptr) {
        // Conversion attribution takes a text map; an event without a parameter sends it empty.
        std::map<std::string, std::string> text;
        if (param) {
            text[param->name] = param->Text();
        }
        conversionAttribution->TrackEvent(name, text);
    }
}

// Subtracting one first keeps multiples of five in the lower band: level 10 gives 9 / 5 = 1, so b
// is 5 and the result "6-10", while level 11 gives "11-15".
std::string AnalyticEvets::LevelRange(int level) {
    const int b = ((level - 1) / 5) * 5; // truncates towards zero: level 0 gives 1-5
    return std::to_string(b + 1) + "-" + std::to_string(b + 5);
}

void AnalyticEvets::LogLevel_achievedEvent(int level) {
    engine::EngineLog().Info("level_achieved " + std::to_string(level));
    Send(true, true, false, false, "level_achieved", EventParam{"level", std::int64_t{level}});
}

void AnalyticEvets::LogBonus_displayedEvent(const std::string& bonusType) {
    Send(true, true, false, false, "bonus_displayed", EventParam{"bonus", bonusType});
}

// The world goes into the event name and the level into the parameter: world 3 at level 12 sends
// "world_3_unlock" with level_range "11-15".
void AnalyticEvets::LogWorld_X_unlockEvent(int worldNumber, int currentLevel) {
    Send(true, true, false, false, "world_" + std::to_string(worldNumber) + "_unlock",
         EventParam{"level_range", LevelRange(currentLevel)});
}

void AnalyticEvets::LogWorld_X_completedEvent(int worldNumber, int currentLevel) {
    Send(true, true, false, false, "world_" + std::to_string(worldNumber) + "_completed",
         EventParam{"level_range", LevelRange(currentLevel)});
}

void AnalyticEvets::LogOrnament_purchasedEvent(int worldNumber, const std::string& ornamentName) {
    // The value joins name and world, so "lamp" in world 2 becomes "ornament_lamp_2".
    Send(true, true, false, false, "ornament_purchased",
         EventParam{"Ornament", "ornament_" + ornamentName + "_" + std::to_string(worldNumber)});
}

void AnalyticEvets::LogBooster_boughtEvent(const std::string& hoursTimeWrap) {
    Send(true, true, false, false, "booster_bought", EventParam{"booster", "booster_ts_" + hoursTimeWrap});
}

// Shares its event name with the time warp overload; the value's prefix tells them apart. A boost
// value of "2" for 30 minutes gives "booster_multi_1_2_30".
void AnalyticEvets::LogBooster_boughtEvent(const std::string& boostValue, int timeMinutes) {
    Send(true, true, false, false, "booster_bought",
         EventParam{"booster", "booster_multi_1_" + boostValue + "_" + std::to_string(timeMinutes)});
}

// Unlike the gameplay events above, the two ad events also go to conversion attribution.
void AnalyticEvets::LogAd_rewarded_shownEvent(const std::string& placement) {
    Send(true, true, false, true, "ad_rewarded_shown", EventParam{"placement", placement});
}

void AnalyticEvets::LogAd_interstitial_shownEvent(const std::string& placement) {
    Send(true, true, false, true, "ad_interstitial_shown", EventParam{"placement", placement});
}

void AnalyticEvets::LogJoinABTestPanelEvent(const std::string& panelName) {
    Send(true, true, false, false, "JoinPanel", EventParam{"Panel", panelName});
}

// The rewarded milestones carry no parameter and skip the event store, so they are not among the
// events it uploads.
void AnalyticEvets::LogRewarded_20thEvent() {
    Send(true, false, true, true, "20th_rewarded", std::nullopt);
}

void AnalyticEvets::LogRewarded_30thEvent() {
    Send(true, false, true, true, "30th_rewarded", std::nullopt);
}

// The two time-limited milestones go to social and install attribution, but not to conversion
// attribution. The time window is not checked here, so the caller must do it.
void AnalyticEvets::LogRewarded_10th_first_48hEvent() {
    Send(true, false, true, false, "10th_rv_first_48h", std::nullopt);
}

void AnalyticEvets::LogRewarded_15th_first_72hEvent() {
    Send(true, false, true, false, "15th_rv_first_72h", std::nullopt);
}
