/*
 * Mirrors the HUD's booster countdown each frame, keeping the last text when either label or the
 * HUD is missing.
 */
#include "ui/RewardPanel.h"

#include "engine/Text.h"
#include "ui/GamePlayGui.h"

namespace UiScripts {

void RewardPanel::Update() {
    const GamePlayGui* gui = GamePlayGui::Instance;
    if (timerText != nullptr && gui != nullptr && gui->boosterTimerText != nullptr) {
        timerText->text = gui->boosterTimerText->text;
    }
}

} // namespace UiScripts
