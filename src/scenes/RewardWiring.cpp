#include "scenes/RewardWiring.h"

#include "ads/RVListManager.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "rewards/RewardButton.h"
#include "ui/DisabledTint.h"
#include "ui/GamePlayGui.h"

namespace scenes {

RewardButton& WireRewardButton(UiScripts::GamePlayGui& gui, engine::Button& button, RewardType type,
                               std::function<void()> grant, bool hideWithoutVideo,
                               RewardReceiver* RVListManager::*optional) {
    engine::GameObject& o = button.gameObject();
    // The reward button binds itself to its control when it is enabled: give it the
    // control before it wakes.
    const bool active = o.ActiveSelf();
    o.SetActive(false);
    auto& reward = o.AddComponent<RewardButton>();
    reward.myRewardType = type;
    reward.myButton = &button;
    reward.enabeState = hideWithoutVideo;
    reward.grant = std::move(grant);
    if (!hideWithoutVideo) {
        button.interactable = false; // until the ad pacing says a video is loaded
        if (o.GetComponent<UiScripts::DisabledTint>() == nullptr) {
            o.AddComponent<UiScripts::DisabledTint>();
        }
    }
    o.SetActive(active);
    if (auto* list = gui.gameObject().GetComponent<RVListManager>()) {
        if (optional != nullptr) {
            list->*optional = &reward;
        } else {
            list->myRewardedList.push_back(&reward);
        }
    }
    return reward;
}

} // namespace scenes
