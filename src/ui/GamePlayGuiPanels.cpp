// The panels of play on the game screen: the in-game bonus a tapped falling bonus opens,
// and the booster offer with its side button.
#include "economy/DataManager.h"
#include "economy/Preferences.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/Tweens.h"
#include "gameplay/GameManager.h"
#include "rewards/Bonus.h"
#include "ui/GamePlayGui.h"
#include "ui/OptionalRefs.h"

namespace UiScripts {

using Managers::GameManager;

// Without a GameManager this is a default Money, so callers need no check of their own.
Money GamePlayGui::BonusAmount() const {
    const GameManager* gm = GameManager::Instance;
    // The same amount as the crate's bubble shows.
    return gm != nullptr ? Other::Bonus::Amount(*gm) : Money();
}

// Both schedules are registered by name, and each callback cancels its own by the same string once
// the building is completed. The strings here and in the CancelInvoke calls must therefore stay
// equal.
void GamePlayGui::StartPanelSchedules() {
    const Preferences& p = Preferences::Instance();
    // The switch and the frequency are read once, here; a later change of either does not touch a
    // schedule already running.
    if (p.Bonus_falling() == 1) {
        InvokeRepeating("ShowBonusObject", fallingBonusFirst, static_cast<float>(p.Falling_bonus_frequency()),
                        [this] { ShowBonusObject(); });
    }
    InvokeRepeating("ShowBoosterButton", boosterButtonFirst, boosterButtonEvery, [this] {
        if (BuildingCompleted()) {
            CancelInvoke("ShowBoosterButton");
            return;
        }
        ShowBoosterButton();
    });
    // The boost without a video is there once per install.
    const bool freeUsed = DataManager::Instance != nullptr && DataManager::Instance->FirstTimeFreeBooster() != 0;
    // Exactly one of the two buttons is switched on. Without a DataManager the free boost counts
    // as unused.
    SetActive(freeBoosterButton, !freeUsed);
    SetActive(videoBaseBoosterButton, freeUsed);
}

// ---- in-game bonus ----

void GamePlayGui::ShowBonusObject() {
    if (BuildingCompleted()) {
        CancelInvoke("ShowBonusObject");
        return;
    }
    // The handler gets the present _current, which only moves on in ShowBonusPanel: a bonus that
    // is never opened leaves the same index for the next one.
    if (showBonusObject) {
        showBonusObject(_current);
    }
}

void GamePlayGui::SetBonusLocation(engine::Transform* target) {
    if (setBonusLocation) {
        setBonusLocation(target);
    }
}

void GamePlayGui::ShowBonusPanel() {
    // Steps through the bonus objects in a ring: with three of them 0, 1, 2 and then 0 again. The
    // max keeps the divisor at one when the count is zero, which leaves the index at 0.
    _current = (_current + 1) % std::max(1, inGameBonusObjectCount);
    // Kept in a field so that the buttons pay the amount shown, even if BonusAmount would give
    // another one by then.
    _inGameBonusMoney = BonusAmount();
    SetText(inGameBonusAmountText, "$" + _inGameBonusMoney.ToString());
    // The factors do not follow the field names: this text shows five times the bonus, as
    // OnInGamex5BonusButtonClick pays, and the next one three times, as OnInGame5xBonusButtonClick
    // pays. A base of 100 shows 500 here and 300 below. A factor changed here must change in its
    // click method too.
    SetText(inGameBonus2XAmountText, Money::Multiply(_inGameBonusMoney, 5.0).ToString());
    SetText(inGameBonus5XAmountText, Money::Multiply(_inGameBonusMoney, 3.0).ToString());
    // A taken slot refuses the panel: that bonus is lost with the tap.
    if (inGameBonusPanel != nullptr) {
        ShowPopUp(*inGameBonusPanel);
    }
}

// The common end of the three ways to take the bonus: the callers settle the amount first, and the
// panel closes even when no GameManager is there to take the money.
void GamePlayGui::PayInGameBonus(const Money& amount) {
    ShowCoinParticle();
    if (GameManager* gm = GameManager::Instance) {
        gm->UpdateMoney(amount);
    }
    HidePopUp();
}

void GamePlayGui::OnInGameBonusBackButtonClick() {
    PayInGameBonus(_inGameBonusMoney);
}

void GamePlayGui::OnInGamex5BonusButtonClick() {
    _inGameBonusMoney = Money::Multiply(_inGameBonusMoney, 5.0);
    PayInGameBonus(_inGameBonusMoney);
}

// Three times the bonus for gems. When SpendGems refuses, the amount stays unmultiplied and
// unpaid, so the plain bonus can still be taken.
void GamePlayGui::OnInGame5xBonusButtonClick() {
    if (!SpendGems(gemsNeedToBuyInGame5XBonus, "Need More Gems for in game Bonus")) {
        return;
    }
    _inGameBonusMoney = Money::Multiply(_inGameBonusMoney, 3.0);
    PayInGameBonus(_inGameBonusMoney);
    engine::EngineLog().Info("Have Gems For 3x Bonus Up");
}

// True only when the gems have been taken, so callers hand out the goods after it and never
// before. A balance equal to the price is enough. A null text leaves out the log line but not the
// gem panel; without a GameManager it fails with neither.
bool GamePlayGui::SpendGems(int gems, const char* lacking) {
    GameManager* gm = GameManager::Instance;
    if (gm == nullptr) {
        return false;
    }
    if (gm->totalDiamonds < gems) {
        if (lacking != nullptr) {
            engine::EngineLog().Info(lacking);
        }
        NoGemPanel();
        return false;
    }
    gm->DetectDiamonds(gems);
    return true;
}

// ---- booster offer ----

void GamePlayGui::OnShowBoosterButtunClick() {
    if (IsStackEmpty && boosterPanel != nullptr) {
        ShowPopUp(*boosterPanel);
    }
}

void GamePlayGui::OnHideBoosterPanel() {
    HidePopUp();
}

// OnBoostButtonClick starts the boost and closes the panel; what is added here is the stored mark,
// which StartPanelSchedules reads at the next start, and the swap of the buttons for the present
// session.
void GamePlayGui::Freex2_BoosterButton() {
    OnBoostButtonClick();
    if (DataManager::Instance != nullptr) {
        DataManager::Instance->SetFirstTimeFreeBooster(1);
    }
    SetActive(videoBaseBoosterButton, true);
    SetActive(freeBoosterButton, false);
}

void GamePlayGui::btnShowBoosterWithGems() {
    if (!SpendGems(boosterOfferGems, nullptr)) {
        return;
    }
    // Needs no null check: SpendGems returns true only when the instance exists.
    GameManager::Instance->SetBoostFactors(boosterOfferFactor, boosterOfferSeconds);
    HidePopUp();
}

void GamePlayGui::SlideBoosterButton(float x, bool hideAfter) {
    if (boosterButton == nullptr) {
        return;
    }
    engine::Transform& t = boosterButton->transform();
    // A slide still under way would pull the same button towards its old target.
    engine::KillTweens(t);
    engine::GameObject* button = boosterButton;
    auto& slide = engine::DoLocalMoveAxis(t, 0, x, boosterButtonSlide).SetEase(engine::Ease::Linear);
    if (hideAfter) {
        slide.OnComplete([button] { button->SetActive(false); });
    }
}

void GamePlayGui::ShowBoosterButton() {
    const GameManager* gm = GameManager::Instance;
    // No offer while a pop-up is open or a boost runs; the repeating schedule simply tries again
    // next time.
    if (!IsStackEmpty || boosterButton == nullptr || (gm != nullptr && gm->IsBoostEnable)) {
        return;
    }
    boosterButton->SetActive(true);
    SlideBoosterButton(boosterButtonInX, false);
    // Restarts the countdown, since a hide left from an earlier showing would cut this one short.
    CancelInvoke("HideBoost");
    Invoke("HideBoost", boosterButtonShownSeconds, [this] { HideBoost(); });
}

void GamePlayGui::HideBoost() {
    SlideBoosterButton(boosterButtonOutX, true);
}

void GamePlayGui::ShowBooster() {
    // The running boost's badge slides in by itself; the offer goes while a boost runs,
    // also when the boost came from its own panel.
    if (boosterButton != nullptr && boosterButton->ActiveSelf()) {
        // The button leaves now, so the timed hide must not start a second slide later.
        CancelInvoke("HideBoost");
        SlideBoosterButton(boosterButtonOutX, true);
    }
}

void GamePlayGui::HideBooster() {
    // Back at its place off the side, from where the next offer slides it in.
    if (boosterButton != nullptr) {
        engine::Transform& t = boosterButton->transform();
        engine::KillTweens(t);
        glm::vec3 p = t.LocalPosition();
        // Only x is set, so the button keeps its height and depth.
        p.x = boosterButtonOutX;
        t.SetLocalPosition(p);
    }
}

} // namespace UiScripts
