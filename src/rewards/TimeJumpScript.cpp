/*
 * Values a time jump as whole earning ticks times the current earning amount, and pays it through
 * the game manager. The public calls in minutes convert to seconds and all of them end in Worth,
 * which changes nothing itself.
 */
#include "rewards/TimeJumpScript.h"

#include "gameplay/GameManager.h"
#include "gameplay/GameScreen.h"

#include <cmath>

TimeJumpScript* TimeJumpScript::Instance = nullptr;

TimeJumpScript::TimeJumpScript() {
    Instance = this;
}

TimeJumpScript::~TimeJumpScript() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

Money TimeJumpScript::Worth(float seconds) {
    const Managers::GameManager* gm = Managers::GameManager::Instance;
    // Written as negated comparisons so that NaN is refused too, along with a zero tick length
    // that would divide by zero.
    if (gm == nullptr || !(gm->timeToUpdateEarningFactor() > 0.0f) || !(seconds > 0.0f)) {
        return Money();
    }
    // A started tick does not count: 10 seconds with a tick of 4 seconds give 2, not 2.5.
    const double ticks =
        std::floor(static_cast<double>(seconds) / static_cast<double>(gm->timeToUpdateEarningFactor()));
    return Money::Multiply(gm->currentEarningAmount, ticks);
}

Money TimeJumpScript::GetTimeJumpMoney(float jumpTime) {
    _rewardMoney = Worth(jumpTime * 60.0f);
    return _rewardMoney;
}

void TimeJumpScript::GetTimeJumpReward(float timeToJump) {
    CalculateTimeJumpReward(timeToJump * 60.0f);
}

void TimeJumpScript::CalculateTimeJumpReward(float jumpTime) {
    // Worked out afresh, so the payment can differ from an amount quoted earlier by
    // GetTimeJumpMoney.
    _rewardMoney = Worth(jumpTime);
    if (auto* gm = Managers::GameManager::Instance) {
        gm->UpdateMoney(_rewardMoney);
        if (gm->screen != nullptr) {
            gm->screen->ShowCoinParticle();
        }
    }
}
