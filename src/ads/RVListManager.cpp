/*
 * Builds the list of reward buttons when the screen starts and lends it to the ad pacing by
 * address. The destructor takes that address back, so list and pointer end together.
 */
#include "ads/RVListManager.h"

#include "ads/AdsIntegration.h"
#include "economy/Preferences.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/World.h"

#include <string>
#include <utility>

RVListManager::~RVListManager() {
    // The pacing outlives the game screen: it must not keep this screen's buttons.
    if (AdsIntegration* ads = AdsIntegration::Instance;
        ads != nullptr && ads->allRewardButtons == &myRewardedList) {
        // The address comparison leaves the pointer alone when another screen has already
        // registered its own list.
        ads->allRewardButtons = nullptr;
    }
}

void RVListManager::Start() {
    const Preferences& prefs = Preferences::Instance();
    const std::pair<bool, RewardReceiver*> optional[] = {
        {prefs.Bonus_permanent_double() != 0, btnx2Permanent},
        {prefs.Bonus_speed() != 0, btnBonusSpeed},
        {prefs.Bonus_golden() != 0, btnBonusGolden},
        {prefs.Bonus_team() != 0, btnBonusTeam},
    };
    for (const auto& [wanted, button] : optional) {
        if (wanted && button != nullptr) {
            myRewardedList.push_back(button);
        }
    }
    if (AdsIntegration* ads = AdsIntegration::Instance) {
        ads->allRewardButtons = &myRewardedList;
        // Runs after the optional buttons were added, so the first status check already covers
        // them.
        ads->checkButtonsStatus();
    }
}

void RVListManager::btnReloadScene() {
    if (engine::Scene* scene = world().scenes().ActiveScene()) {
        world().scenes().LoadScene(std::string(scene->Name()));
    }
}
