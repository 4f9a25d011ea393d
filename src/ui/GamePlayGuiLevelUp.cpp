// The level-up bar, which fills with time, and the level-up reward panel.
#include "ads/AdsIntegration.h"
#include "economy/EventManagerScript.h"
#include "economy/Preferences.h"
#include "engine/Ease.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/TweenManager.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "ui/SoundManager.h"
#include "ui/GamePlayGui.h"
#include "ui/OptionalRefs.h"

#include <exception>
#include <string>

namespace UiScripts {

using Managers::EventManagerScript;
using Managers::GameManager;

namespace {
constexpr float kBarRefillSeconds = 30.0f;
}

// Works in steps, not in proportion to what is left. The first bound is inclusive and the others
// are not: 0.25 gives 35 s, 0.5 gives 18 s and 0.9 gives 2 s.
float GamePlayGui::SecondsToFill(float v) {
    if (v <= 0.25f) {
        return 35.0f;
    }
    if (v < 0.5f) {
        return 25.0f;
    }
    if (v < 0.75f) {
        return 18.0f;
    }
    if (v < 0.9f) {
        return 10.0f;
    }
    return 2.0f;
}

void GamePlayGui::FillLevelUpBar(float timeToComplete) {
    if (const GameManager* gm = GameManager::Instance; gm != nullptr) {
        SetText(levelUpText, "Lvl " + std::to_string(gm->currentLevel));
    }
    SetActive(levelUpButton, false);
    SetActive(levelBar, true);
    if (levelSliderImage == nullptr) {
        return;
    }
    engine::Image* bar = levelSliderImage;
    // A fill still running on this image would go on writing its amount and compete with the new
    // one.
    world().tweens().Kill(bar);
    // The tween reads its start from the image, so the stored value has to be put there first.
    bar->SetFillAmount(_fillBarValue);
    engine::DoFloat(
        world().tweens(), bar, bar->GetLifetime().Watch(), [bar] { return bar->FillAmount(); },
        [bar](float v) { bar->SetFillAmount(v); }, 1.0f, timeToComplete)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] {
            // Undoes the swap made at the start of the fill: the button takes the bar's place.
            SetActive(levelUpButton, true);
            SetActive(levelBar, false);
            EventManagerScript::OnLevelUpdateButtonVisible();
        });
}

void GamePlayGui::OnLevelUpButtonClick() {
    // Raised for every press, including those refused below because another panel is open.
    EventManagerScript::OnLevelUpdateButtonClick();
    if (!IsStackEmpty) {
        return;
    }
    try {
        GameManager* gm = GameManager::Instance;
        if (gm == nullptr || levelUpPanel == nullptr) {
            return;
        }
        // The next FillLevelUpBar starts from this value, so the bar begins empty after the reward
        // is collected.
        _fillBarValue = 0.0f;
        // Fixed when the panel opens, so the player is paid from the amount shown even if prices
        // change meanwhile.
        _levelUpBonusMoney = BonusAmount();
        SetText(levelUpEarningAmountText, "$" + _levelUpBonusMoney.ToString());
        // Despite the field names, this text shows the fivefold reward of OnLevelUpx5ButtonClick
        // and the next one the threefold reward paid for gems.
        SetText(levelUp2XBonusText, Money::Multiply(_levelUpBonusMoney, 5.0).ToString());
        SetText(levelUp5XBonusText, Money::Multiply(_levelUpBonusMoney, 3.0).ToString());
        // The level rises when the panel opens, not when the reward is collected, so the report
        // below already carries the new level.
        gm->currentLevel += 1;
        if (auto* sound = SoundManager::Instance) {
            sound->PlayLevelUpSound();
        }
        ShowPopUp(*levelUpPanel);
        SetActive(levelUpButton, false);
        if (reportLevelAchieved) {
            reportLevelAchieved(gm->currentLevel);
        }
    } catch (const std::exception& e) {
        engine::CrashLog().Error(std::string("Exception occur at OnLevelUpButtonClick line 359") + e.what());
    }
}

void GamePlayGui::OnLevelUpCloseButtonClick() {
    CollectLevelUpReward(_levelUpBonusMoney);
    // The ad comes after the reward is paid and the panel closed, and only when the preference is
    // exactly 1.
    if (Preferences::Instance().Interstital_levelup() == 1 && AdsIntegration::Instance != nullptr) {
        AdsIntegration::Instance->showInterstitial();
    }
}

void GamePlayGui::OnLevelUpx5ButtonClick() {
    // The product is stored back, so LevelUpBonusMoney() then returns what was paid: a base of 200
    // becomes 1000.
    _levelUpBonusMoney = Money::Multiply(_levelUpBonusMoney, 5.0);
    CollectLevelUpReward(_levelUpBonusMoney);
}

void GamePlayGui::OnLeveUp5xButtonClick() {
    // When the gems do not suffice nothing is multiplied or collected, and the level-up panel
    // keeps its other choices.
    if (!SpendGems(gemsNeedToBuyLevelUp5XBonus, "Need More Gems Level Up Bonus")) {
        return;
    }
    // The gem choice triples the base: 200 becomes 600.
    _levelUpBonusMoney = Money::Multiply(_levelUpBonusMoney, 3.0);
    CollectLevelUpReward(_levelUpBonusMoney);
    engine::EngineLog().Info("Have Gems For 5x Level Up");
}

void GamePlayGui::CollectLevelUpReward(const Money& reward) {
    // The coins leave from the reward on the panel, before it closes.
    if (levelUpEarningAmountText != nullptr) {
        ShowCoinParticle(levelUpEarningAmountText->gameObject());
    } else {
        ShowCoinParticle();
    }
    if (GameManager* gm = GameManager::Instance; gm != nullptr) {
        gm->UpdateMoney(reward);
    }
    // Also rewrites the level text, which now shows the level raised by OnLevelUpButtonClick.
    FillLevelUpBar(kBarRefillSeconds);
    HidePopUp();
    RateUsLevelConditions();
}

void GamePlayGui::NoGemPanel() {
    // Activated directly and not through ShowPopUp, which would refuse it while the panel that
    // asked for gems holds the slot.
    SetActive(pnNoGems, true);
}

float GamePlayGui::LevelBarFill() const {
    // The tween moves only the image, so the image has the current fill; the stored value is just
    // the fallback without one.
    return levelSliderImage != nullptr ? levelSliderImage->FillAmount() : _fillBarValue;
}

} // namespace UiScripts
