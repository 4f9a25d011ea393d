#include "scenes/AdsWiring.h"

#include "ads/AdsIntegration.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "scenes/StartupConfig.h"

namespace scenes {

AdsIntegration& EnsureAdsIntegration(engine::World& world, const StartupConfig& config) {
    if (AdsIntegration* existing = world.FindObjectOfType<AdsIntegration>(true)) {
        return *existing;
    }
    engine::GameObject& object = world.CreateObject("AdsIntegration");
    object.SetActive(false); // settings first, then Awake picks the units
    auto& ads = object.AddComponent<AdsIntegration>();
    ads.developmentBuild = config.developmentBuild;
    ads.currentLevel = [] {
        const Managers::GameManager* gm = Managers::GameManager::Instance;
        return gm != nullptr ? gm->currentLevel : 0;
    };
    object.SetActive(true);
    return ads;
}

} // namespace scenes
