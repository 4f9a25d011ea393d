/*
 * Turns the wheel to a chosen sector and pays the prize it stops on. TurnWheel draws an entry and
 * Spin fixes the final angle; Update then moves the wheel along the easing curve through Show
 * until the time is up, and calls Grant once. The stop angle becomes the start of the next spin,
 * so the wheel carries on from where it stands. Cash amounts go to the booster manager's panel,
 * gems are added here, and the screen is told of the start, the ticks and the stop.
 */
#include "rewards/FortuneWheelManager.h"

#include "economy/MoneyPrefix.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "rewards/BoosterManager.h"
#include "rewards/FortuneWheelScreen.h"
#include "rewards/TimeJumpScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using Managers::GameManager;

namespace {
// Hundredths of the earning upgrade's price the two money sectors pay.
constexpr double smallCashShare = 200.0;
constexpr double largeCashShare = 300.0;
constexpr float timeJumpMinutes = 10.0f;
constexpr int smallGems = 10;
constexpr int largeGems = 15;
constexpr int gemPicture = 0;

// Divides the price by 100 and multiplies by the share: a price of 50 with a share of 200 gives
// 0.5 * 200 = 100, twice the price.
Money CashShare(double share) {
    const GameManager* gm = GameManager::Instance;
    return gm == nullptr ? Money()
                         : Money::Multiply(Money::Division(gm->currentEarningUpgradePrice(), 100.0), share);
}
} // namespace

Money FortuneWheelManager::SmallCash() {
    return CashShare(smallCashShare);
}

Money FortuneWheelManager::LargeCash() {
    return CashShare(largeCashShare);
}

std::string FortuneWheelManager::BonusLabel(const Money& amount) {
    char mantissa[64];
    std::snprintf(mantissa, sizeof mantissa, "%.1f", amount.value);
    // An amount below a thousand has no suffix.
    return amount.moneyPrefix == MoneyPrefix::EMPTY ? std::string(mantissa)
                                                    : std::string(mantissa) + std::string(MoneyPrefixName(amount.moneyPrefix));
}

// The curve is flat at both ends, so the wheel starts and stops gently: 1 s gives about 0.10, 2 s
// gives 0.5 and 4 s gives 1.
float FortuneWheelManager::Ease(float seconds) {
    const float a = std::clamp(seconds / spinSeconds, 0.0f, 1.0f);
    return std::clamp(a * a * a * (a * (6.0f * a - 15.0f) + 10.0f), 0.0f, 1.0f);
}

float FortuneWheelManager::StopAngle(float finalAngle) {
    return std::fmod(finalAngle, 360.0f);
}

void FortuneWheelManager::OnEnable() {
    CalculateBonus();
}

// The labels keep their text until the next call, while Grant works out the amounts again from the
// price at the stop.
void FortuneWheelManager::CalculateBonus() {
    if (bonusText1 != nullptr) {
        bonusText1->text = BonusLabel(SmallCash());
    }
    if (bonusText2 != nullptr) {
        bonusText2->text = BonusLabel(LargeCash());
    }
}

void FortuneWheelManager::TurnWheel() {
    Spin(world().random().Range(0, static_cast<int>(_sectorsAngles.size())));
}

// A call during a spin or with an index outside the table changes nothing and does not reach
// OnWheelTurned, so it uses up no video. Entry 1 gives -(60 + 2160) = -2220; the minus sign sets
// the direction of the turn.
void FortuneWheelManager::Spin(int index) {
    if (_isStarted || index < 0 || index >= static_cast<int>(_sectorsAngles.size())) {
        return;
    }
    _currentLerpRotationTime = 0.0f;
    _finalAngle = -(_sectorsAngles[static_cast<std::size_t>(index)] + fullTurns);
    _isStarted = true;
    ++_spins;
    if (screen != nullptr) {
        screen->OnWheelTurned();
    }
}

void FortuneWheelManager::Update() {
    // Set before the spin advances, so on the frame the wheel stops both controls are still off;
    // they come back on the next Update.
    for (engine::Button* control : {TurnButton, closeButton}) {
        if (control != nullptr) {
            control->interactable = !_isStarted;
        }
    }
    if (!_isStarted) {
        return;
    }
    _currentLerpRotationTime += world().time().deltaTime;
    bool stopped = false;
    // Rounding in the easing can bring the wheel to its final angle shortly before the time is up,
    // and the spin then ends at once. Clearing _isStarted before Show keeps the stopping frame
    // without a tick.
    if (_currentLerpRotationTime > spinSeconds || _shown == _finalAngle) {
        _currentLerpRotationTime = spinSeconds;
        _isStarted = false;
        _startAngle = StopAngle(_finalAngle);
        stopped = true;
    }
    const float s = Ease(_currentLerpRotationTime);
    Show(stopped ? _finalAngle : _startAngle + (_finalAngle - _startAngle) * s);
    if (stopped) {
        Grant();
    }
}

// One tick for every sector edge the pointer passed this frame.
void FortuneWheelManager::Show(float angle) {
    // Angles run below zero, so floor is needed: a cast alone would round toward zero and merge
    // the sectors on both sides of 0 into one.
    const auto sector = [](float a) { return static_cast<long>(std::floor(a / sectorDegrees)); };
    const bool passedEdge = sector(angle) != sector(_shown);
    _shown = angle;
    if (Circle != nullptr) {
        Circle->transform().SetLocalEulerAngles({0.0f, 0.0f, angle});
    }
    if (passedEdge && _isStarted && screen != nullptr) {
        screen->PlayWheelTick();
    }
}

void FortuneWheelManager::Grant() {
    // The shown angle is kept in its short form from now on, as the next spin starts there.
    _shown = _startAngle;
    // The prize is looked up by a zero or negative angle: a spin to -2280 arrives here as -120.
    _lastPrize = WheelPrizeAt(static_cast<int>(std::lround(_startAngle)));
    engine::EngineLog().Info("Fortune wheel stopped at " + std::to_string(std::lround(_startAngle)) + ": " +
                             std::string(WheelPrizeName(_lastPrize)));
    GameManager* gm = GameManager::Instance;
    Managers::BoosterManager* boosters = Managers::BoosterManager::Instance;
    const auto gems = [&](int amount) {
        if (gm != nullptr) {
            gm->totalDiamonds += amount; // the counter is redrawn when the player collects
        }
        if (screen != nullptr) {
            screen->ShowGemReward(amount, gemPicture);
        }
    };
    switch (_lastPrize) {
    // With a boost already running this sector starts no other.
    case WheelPrize::Boost:
        if (gm != nullptr && !gm->IsBoostEnable && screen != nullptr) {
            screen->OnBoostButtonClick();
        }
        break;
    case WheelPrize::CashLarge:
        if (boosters != nullptr) {
            boosters->ShowTimePanel(true, LargeCash());
        }
        break;
    case WheelPrize::Gems10:
        gems(smallGems);
        break;
    case WheelPrize::TimeJump10:
        if (boosters != nullptr) {
            // Both calls stand for the same ten minutes: the first takes 10, the second 10 * 60 =
            // 600.
            const Money jump = TimeJumpScript::Instance != nullptr
                                   ? TimeJumpScript::Instance->GetTimeJumpMoney(timeJumpMinutes)
                                   : TimeJumpScript::Worth(timeJumpMinutes * 60.0f);
            boosters->ShowTimePanel(true, jump);
        }
        break;
    case WheelPrize::CashSmall:
        if (boosters != nullptr) {
            boosters->ShowTimePanel(true, SmallCash());
        }
        break;
    case WheelPrize::Gems15:
        gems(largeGems);
        break;
    case WheelPrize::Nothing:
        break;
    }
    // Reached for every prize, Nothing included, so the wheel's pop-up closes after a stop that
    // pays nothing too.
    if (screen != nullptr) {
        screen->PlayWheelWin();
        screen->OnHideSpinWheelPanel();
    }
}
