#pragma once

#include "rewards/RewardType.h"

#include <functional>

namespace engine {
class Button;
}
namespace UiScripts {
class GamePlayGui;
}
class RewardButton;
class RewardReceiver;
class RVListManager;

namespace scenes {

// Makes `button` a rewarded control of the game screen: pressing it plays a rewarded
// video and `grant` runs once the player has watched it (the log line and the analytics
// placement follow from `type`). Without a video it is greyed out, or hidden with
// `hideWithoutVideo` (its own screen shows it again). It joins the HUD's list of reward
// buttons, which the ad pacing switches as videos come and go; a button that a setting
// can switch off goes into its own place of the list instead (`optional`, say
// &RVListManager::btnBonusSpeed), and joins at start only when its setting is on. Call it
// while the HUD is being built (before the HUD's list starts).
RewardButton& WireRewardButton(UiScripts::GamePlayGui& gui, engine::Button& button, RewardType type,
                               std::function<void()> grant, bool hideWithoutVideo = false,
                               RewardReceiver* RVListManager::*optional = nullptr);

} // namespace scenes
