/*
 * Creates the ad pacing object and connects it to analytics and to the game's level. Events pass
 * through a stateless adapter that looks up the current reporter for each one, so the pacing holds
 * no pointer to a reporter that may be replaced.
 */
#include "scenes/AdsWiring.h"

#include "ads/AdsEventReporter.h"
#include "ads/AdsIntegration.h"
#include "analytics/AnalyticEvets.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "scenes/StartupConfig.h"

namespace scenes {

namespace {
// The ad pacing's events go to the analytics reporter of the moment, when there is one.
class AdsToAnalytics final : public AdsEventReporter {
public:
    void LogAd_interstitial_shownEvent(const std::string& placement) override {
        With([&](AnalyticEvets& a) { a.LogAd_interstitial_shownEvent(placement); });
    }
    void LogAd_rewarded_shownEvent(const std::string& placement) override {
        With([&](AnalyticEvets& a) { a.LogAd_rewarded_shownEvent(placement); });
    }
    void LogRewarded_20thEvent() override {
        With([](AnalyticEvets& a) { a.LogRewarded_20thEvent(); });
    }
    void LogRewarded_30thEvent() override {
        With([](AnalyticEvets& a) { a.LogRewarded_30thEvent(); });
    }
    void LogRewarded_10th_first_48hEvent() override {
        With([](AnalyticEvets& a) { a.LogRewarded_10th_first_48hEvent(); });
    }
    void LogRewarded_15th_first_72hEvent() override {
        With([](AnalyticEvets& a) { a.LogRewarded_15th_first_72hEvent(); });
    }

private:
    // Without a reporter the event is dropped, not kept for later. The report runs before this
    // returns, which is why the callers may capture the placement by reference.
    template <class F> static void With(F&& report) {
        if (AnalyticEvets* reporter = AnalyticEvets::Instance()) {
            report(*reporter);
        }
    }
};

// The pacing keeps a plain pointer to this adapter and outlives scenes, so the adapter has static
// lifetime.
AdsToAnalytics adsToAnalytics;
} // namespace

AdsIntegration& EnsureAdsIntegration(engine::World& world, const StartupConfig& config) {
    // An existing pacing is returned as it is; the passed config is not applied to it.
    if (AdsIntegration* existing = world.FindObjectOfType<AdsIntegration>(true)) {
        return *existing;
    }
    engine::GameObject& object = world.CreateObject("AdsIntegration");
    object.SetActive(false); // settings first, then Awake picks the units
    auto& ads = object.AddComponent<AdsIntegration>();
    ads.developmentBuild = config.developmentBuild;
    ads.reporter = &adsToAnalytics;
    // Looked up at each call, because the pacing can outlive the game manager of one scene. Level
    // 0 stands for having no game manager.
    ads.currentLevel = [] {
        const Managers::GameManager* gm = Managers::GameManager::Instance;
        return gm != nullptr ? gm->currentLevel : 0;
    };
    object.SetActive(true);
    return ads;
}

} // namespace scenes
