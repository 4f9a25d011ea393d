// The rewards of the game screen: the spin wheel's button and panel, the boost the
// wheel grants, and the gem reward panel it opens.
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "gameplay/GameManager.h"
#include "rewards/BoosterManager.h"
#include "ui/DiamondRewardPanel.h"
#include "ui/GamePlayGui.h"
#include "ui/OptionalRefs.h"
#include "ui/SoundManager.h"

namespace UiScripts {

using Managers::GameManager;

// One call runs the whole visit: slide in to the x of swInnerTrans, wait for spinWheelStay, slide
// out to the x of swOuterTrans, deactivate.
void GamePlayGui::ShowSpinWheelButton() {
    if (BuildingCompleted()) {
        CancelInvoke("ShowSpinWheelButton");
        return;
    }
    if (spinWheelButton == nullptr || swInnerTrans == nullptr) {
        return;
    }
    spinWheelButton->SetActive(true);
    engine::DoLocalMoveAxis(spinWheelButton->transform(), 0, swInnerTrans->LocalPosition().x, spinWheelSlide)
        .OnComplete([this] { HideSpinWheelButton(); });
}

// Does not hide at once: it starts the wait, and the slide out follows when that ends. The
// references are checked at that later moment, not when the wait begins.
void GamePlayGui::HideSpinWheelButton() {
    Invoke("HideSpinWheelButton", spinWheelStay, [this] {
        if (spinWheelButton == nullptr || swOuterTrans == nullptr) {
            return;
        }
        engine::GameObject* button = spinWheelButton;
        engine::DoLocalMoveAxis(button->transform(), 0, swOuterTrans->LocalPosition().x, spinWheelSlide)
            .OnComplete([button] { button->SetActive(false); });
    });
}

void GamePlayGui::OnSpinWheelButtonClick() {
    if (BuildingCompleted()) {
        return;
    }
    SetActive(spinWheelButton, false);
    // One flag drives both buttons, so either the play button or the video button shows, never
    // both.
    SetActive(spinWheelPlayButton, IsRewardedVideoWatchedForSpinWheel);
    SetActive(spinWheelRewardedButton, !IsRewardedVideoWatchedForSpinWheel);
    if (spinWheelPanel != nullptr) {
        ShowPopUp(*spinWheelPanel);
    }
}

// The flag outlives the panel: OnHideSpinWheelPanel leaves it set, so a player who closes the
// panel without spinning finds the play button again. OnWheelTurned clears it.
void GamePlayGui::ShowSpinWheelReadyButton() {
    IsRewardedVideoWatchedForSpinWheel = true;
    SetActive(spinWheelPlayButton, true);
    SetActive(spinWheelRewardedButton, false);
}

void GamePlayGui::OnHideSpinWheelPanel() {
    HidePopUp();
}

// Doubles for 60 seconds. Freex2_BoosterButton comes through here as well, so a change to these
// figures or to the closing of the pop-up also changes the free booster.
void GamePlayGui::OnBoostButtonClick() {
    if (GameManager* gm = GameManager::Instance) {
        gm->SetBoostFactors(2.0f, 60.0f);
    }
    if (auto* boosters = Managers::BoosterManager::Instance) {
        boosters->ShowBoosterPanel(0);
    }
    HidePopUp();
}

void GamePlayGui::OnWheelTurned() {
    IsRewardedVideoWatchedForSpinWheel = false;
}

void GamePlayGui::ShowGemReward(int amount, int index) {
    if (diamondPanel == nullptr) {
        return;
    }
    // The amount and index are handed over before the object is activated; without the component
    // the object is still activated, only unfilled.
    if (auto* panel = diamondPanel->GetComponent<DiamondRewardPanel>()) {
        panel->ShowPanel(amount, index);
    }
    diamondPanel->SetActive(true);
}

void GamePlayGui::PlayWheelTick() {
    if (auto* sound = SoundManager::Instance) {
        sound->PlayWheelTickSound();
    }
}

void GamePlayGui::PlayWheelWin() {
    if (auto* sound = SoundManager::Instance) {
        sound->PlayWheelWinSound();
    }
}

} // namespace UiScripts
