// Cash, gems and the three upgrades.
#include "buildings/BuildingManagerScript.h"
#include "economy/EventManagerScript.h"
#include "economy/Preferences.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameScreen.h"
#include "workers/EmployeeSpawner.h"

namespace Managers {

void GameManager::UpdateMoney() {
    const float factor = permanentEarningFactor + (UseGoldenBrick() ? 4.0f : 0.0f);
    totalMoney = Money::Add(totalMoney, Money::Multiply(currentEarningAmount, factor));
    EventManagerScript::OnMoneyUpdateCalled();
}

void GameManager::UpdateMoney(const Money& money) {
    totalMoney = Money::Add(totalMoney, money);
    EventManagerScript::OnMoneyUpdateCalled();
}

void GameManager::DetectMoney(const Money& money) {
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

void GameManager::DetectDiamonds(int diamonds) {
    totalDiamonds -= diamonds;
    if (screen != nullptr) {
        screen->UpdateDiamonds();
    }
}

void GameManager::ShrinkDivisor(float& divisor) const {
    if (divisor > minimumFactor) {
        divisor -= decreaseFactor;
    }
}

Money GameManager::NextPrice(int level, float divisor) {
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

void GameManager::UpdateEmployeeEarning() {
    if (_isBuildingCompleted) {
        return; // nothing is left to earn on a finished landmark
    }
    ShrinkDivisor(timeToUpdateEarningFactor);
    totalMoney - currentEarningUpgradePrice; // in place
    currentEarningUpgradePrice = NextPrice(earningIndex, timeToUpdateEarningFactor);
    currentEarningAmount = Money::Add(currentEarningAmount, additionAmountOnUpgrade);
    ++earningIndex;
    if (auto* spawner = EmployeeSpawner::Instance) {
        spawner->ShowCoinParticles();
    }
    EventManagerScript::OnMoneyUpdateCalled();
    PlayUpgradeSound(screen);
}

void GameManager::UpdateEmployeeSpeed() {
    if (_isBuildingCompleted) {
        return;
    }
    if (employeeSpeed < employeeMaxSpeed) {
        totalMoney - currentSpeedUpgradePrice; // in place
        employeeSpeed += employeeSpeedUpgradeValue;
        // The speed reward's factor comes back at the next booster change.
        CurrentSpeed = employeeSpeed * boostFactor;
        currentSpeedUpgradePrice = NextPrice(speedIndex, timeToUpdateSpeedFactor);
        ++speedIndex;
        ShrinkDivisor(timeToUpdateSpeedFactor);
        EventManagerScript::OnMoneyUpdateCalled();
    } else {
        IsSpeedMax = true;
    }
    PlayUpgradeSound(screen);
}

void GameManager::UpdateEmployeeCount() {
    if (_isBuildingCompleted) {
        return;
    }
    auto* spawner = EmployeeSpawner::Instance;
    const int maximum = spawner != nullptr ? spawner->MaxEmployeesSpawn : 0;
    if (_totalEmployeesUnlocked >= maximum) {
        IsEmployeeCountMax = true;
        return;
    }
    totalMoney - currentEmployeeCountPrice; // in place
    GetEmployee();
    currentEmployeeCountPrice = NextPrice(countIndex, timeToUpdateCountFactor);
    ++countIndex;
    ShrinkDivisor(timeToUpdateCountFactor);
    ++_totalEmployeesUnlocked;
    if (_totalEmployeesUnlocked >= maximum) {
        IsEmployeeCountMax = true;
    }
    EventManagerScript::OnMoneyUpdateCalled();
    if (IsBoostEnable) {
        SetQueueWait(waitTimeInQueue);
    } else if (countIndex >= 25) {
        SetQueueWait(0.2f);
    }
    PlayUpgradeSound(screen);
}

void GameManager::GetEmployee() {
    if (auto* spawner = EmployeeSpawner::Instance) {
        spawner->SpawnEmployeeBuss(1);
    }
}

} // namespace Managers
