// Cash, gems and the three upgrades.
#include "buildings/BuildingManagerScript.h"
#include "economy/EventManagerScript.h"
#include "economy/Preferences.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameScreen.h"
#include "workers/EmployeeSpawner.h"

namespace Managers {

void GameManager::UpdateMoney() {
    // The golden bonus is added to the permanent factor, not multiplied with it: an earning of 500
    // at factor 1 pays 500 * 5 = 2500, and at factor 2 it pays 500 * 6 = 3000.
    const float factor = permanentEarningFactor + (UseGoldenBrick() ? 4.0f : 0.0f);
    totalMoney = Money::Add(totalMoney, Money::Multiply(currentEarningAmount, factor));
    EventManagerScript::OnMoneyUpdateCalled();
}

// Credits the amount as given; neither the permanent factor nor the golden bonus applies.
void GameManager::UpdateMoney(const Money& money) {
    totalMoney = Money::Add(totalMoney, money);
    EventManagerScript::OnMoneyUpdateCalled();
}

void GameManager::DetectMoney(const Money& money) {
    // An amount the player cannot cover leaves the total untouched and raises no event, so a
    // caller that must know the outcome asks CanMinusMoney first.
    if (!Money::CanMinus(totalMoney, money)) {
        return;
    }
    totalMoney - money; // in place
    EventManagerScript::OnMoneyUpdateCalled();
}

bool GameManager::CanMinusMoney(const Money& money) const {
    return Money::CanMinus(totalMoney, money);
}

void GameManager::UpdateDiamonds(int diamonds) {
    totalDiamonds += diamonds;
}

// Does not compare the amount with the balance as DetectMoney does, so the caller has to.
void GameManager::DetectDiamonds(int diamonds) {
    totalDiamonds -= diamonds;
    if (screen != nullptr) {
        screen->UpdateDiamonds();
    }
}

void GameManager::ShrinkDivisor(float& divisor) const {
    // The divisor divides in NextPrice, so each step down makes later prices grow faster. One at
    // or below minimumFactor is left as it is.
    if (divisor > minimumFactor) {
        divisor -= decreaseFactor;
    }
}

Money GameManager::NextPrice(int level, float divisor) {
    // Price = earning amount * level * (seconds / divisor). If the setting were 60, an earning of
    // 500 at level 2 with divisor 3 would cost 500 * 2 * 20 = 20000.
    _multiplyFactor = static_cast<float>(Preferences::Instance().Upgrade_time_seconds()) / divisor;
    return Money::Multiply(Money::Multiply(currentEarningAmount, level), _multiplyFactor);
}

namespace {
void PlayUpgradeSound(GameScreen* screen) {
    if (screen != nullptr) {
        screen->PlayUpgradeSound();
    }
}
} // namespace

void GameManager::BuyUpgrade(UpgradeKind kind) {
    if (_isBuildingCompleted) {
        return; // nothing is left to earn on a finished landmark
    }
    Upgrade& u = upgrade(kind);
    switch (kind) {
    case UpgradeKind::Earning:
        break;
    case UpgradeKind::Speed:
        // Checked before the payment below, so an attempt at the top costs nothing.
        if (employeeSpeed >= employeeMaxSpeed) {
            u.isMax = true;
            PlayUpgradeSound(screen);
            return;
        }
        break;
    case UpgradeKind::Count:
        if (_totalEmployeesUnlocked >= MaxWorkers()) {
            u.isMax = true;
            return;
        }
        break;
    }
    // Must come before the new price is set, or the player would pay the price of the following
    // level.
    totalMoney - u.currentPrice; // in place
    // The earning upgrade's next price already grows from the lowered divisor; the
    // other two lower theirs after pricing.
    if (kind == UpgradeKind::Earning) {
        ShrinkDivisor(u.timeToUpdateFactor);
        u.currentPrice = NextPrice(u.index, u.timeToUpdateFactor);
    } else {
        u.currentPrice = NextPrice(u.index, u.timeToUpdateFactor);
        ShrinkDivisor(u.timeToUpdateFactor);
    }
    // Raised after pricing, so the next price is computed from the level held before this
    // purchase.
    ++u.index;
    // Runs after pricing too: the first earning upgrade is priced from 500, not from the 520 it
    // leads to.
    ApplyUpgrade(kind);
    EventManagerScript::OnMoneyUpdateCalled();
    if (kind == UpgradeKind::Count) {
        if (IsBoostEnable) {
            SetQueueWait(waitTimeInQueue);
        } else if (u.index >= 25) {
            SetQueueWait(0.2f);
        }
    }
    PlayUpgradeSound(screen);
}

void GameManager::ApplyUpgrade(UpgradeKind kind) {
    switch (kind) {
    case UpgradeKind::Earning:
        currentEarningAmount = Money::Add(currentEarningAmount, additionAmountOnUpgrade);
        if (auto* spawner = EmployeeSpawner::Instance) {
            spawner->ShowCoinParticles();
        }
        break;
    case UpgradeKind::Speed:
        employeeSpeed += employeeSpeedUpgradeValue;
        // The speed reward's factor comes back at the next booster change.
        CurrentSpeed = employeeSpeed * boostFactor;
        break;
    case UpgradeKind::Count:
        GetEmployee();
        ++_totalEmployeesUnlocked;
        // Marks the top right away with the purchase that reaches it: with room for 10 workers,
        // going from 9 to 10 sets isMax without a further attempt.
        if (_totalEmployeesUnlocked >= MaxWorkers()) {
            upgrade(kind).isMax = true;
        }
        break;
    }
}

void GameManager::GetEmployee() {
    if (auto* spawner = EmployeeSpawner::Instance) {
        spawner->SpawnEmployeeBuss(1);
    }
}

} // namespace Managers
