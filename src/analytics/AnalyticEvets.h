#pragma once

#include "analytics/AnalyticsStore.h"
#include "analytics/AnalyticsUploader.h"
#include "engine/Behaviour.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace SDKBundle {
class ConversionAttributionManager;
class InstallAttributionManager;
class SocialEventsManager;
} // namespace SDKBundle

// The one place where the game names and formats its analytics events. Each operation
// builds the event name and its single parameter and hands them to a fixed set of
// destinations, in the order social (S), analytics (F), then the attribution services
// (T, A). The analytics destination is the event store itself; the others go through
// their wrappers, which hold events until their service is ready. Lives from the first
// scene on; a second copy destroys itself. Also stamps the first-launch date.
class AnalyticEvets : public engine::Behaviour {
public:
    static AnalyticEvets* instance;
    static AnalyticEvets* Instance() { return instance; }

    ~AnalyticEvets() override;

    // Scene settings: where the store lives (empty: nothing is recorded) and its cap.
    std::filesystem::path dataDir;
    std::uint64_t capBytes = SDKBundle::AnalyticsStore::defaultCapBytes;

    // The wrappers, from the service root (null: that destination is skipped).
    SDKBundle::SocialEventsManager* social = nullptr;
    SDKBundle::InstallAttributionManager* installAttribution = nullptr;
    SDKBundle::ConversionAttributionManager* conversionAttribution = nullptr;

    void Awake() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void LogLevel_achievedEvent(int level);
    void LogBonus_displayedEvent(const std::string& bonusType);
    void LogWorld_X_unlockEvent(int worldNumber, int currentLevel);
    void LogWorld_X_completedEvent(int worldNumber, int currentLevel);
    void LogOrnament_purchasedEvent(int worldNumber, const std::string& ornamentName);
    // A time warp: its length in hours with one decimal ("0.5").
    void LogBooster_boughtEvent(const std::string& hoursTimeWrap);
    // A multiplier booster: its factor and minutes, as whole numbers.
    void LogBooster_boughtEvent(const std::string& boostValue, int timeMinutes);
    void LogAd_rewarded_shownEvent(const std::string& placement);
    void LogAd_interstitial_shownEvent(const std::string& placement);
    void LogJoinABTestPanelEvent(const std::string& panelName);
    void LogRewarded_20thEvent();
    void LogRewarded_30thEvent();
    void LogRewarded_10th_first_48hEvent();
    void LogRewarded_15th_first_72hEvent();

    // "1-5", "6-10", ...: the five-level band of a level (0 counts as 1-5).
    static std::string LevelRange(int level);

    // From now on the stored events are uploaded (the consent step calls it; nothing is
    // sent before). No-op without a store or an address, or when already uploading.
    void StartUpload(const SDKBundle::AnalyticsUploader::Settings& settings);
    SDKBundle::AnalyticsUploader* Uploader() { return _uploader.get(); }

    // The store, or null when it could not be opened.
    SDKBundle::AnalyticsStore* Store() { return _store.get(); }

private:
    void StampLaunchDate();
    void Send(bool s, bool f, bool t, bool a, const std::string& name, const SDKBundle::OptionalParam& param);

    std::unique_ptr<SDKBundle::AnalyticsStore> _store;
    std::unique_ptr<SDKBundle::AnalyticsUploader> _uploader; // after the store: stops first
    bool _isInstance = false;
};
