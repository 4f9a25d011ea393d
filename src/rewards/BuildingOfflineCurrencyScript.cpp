/*
 * Credits one building with money and gems for the time the player was away. Start measures from
 * the moment stored under the building's name, adds the earnings to the saved balance and moves
 * the moment to now; on disabling, quitting or a play-state write the moment is moved on again, so
 * that time spent playing is not counted as away. The balance waits in the saved state until it is
 * paid: Payable gives it under a cap and ClearBalance empties it. The _accrued flag keeps the
 * moment from being moved before the first accrual has used it.
 */
#include "rewards/BuildingOfflineCurrencyScript.h"

#include "economy/DataManager.h"
#include "economy/KeyRegistry.h"
#include "economy/SerialisedMoment.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "rewards/OfflineBonusManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace Managers {

namespace {
// The building's name is appended to this prefix, giving each building name its own sum of
// seconds. The bare name is already the key of the stored moment.
constexpr auto offlineSecondsOf = KeyRegistry::Float("OfflineSecondsOf", KeyMatch::Prefix);
// Gems stay far below what the counter can hold, as the saved gems do.
constexpr std::int64_t maxGems = std::numeric_limits<std::int32_t>::max() / 2;

std::string SecondsKey(const std::string& name) {
    return std::string(offlineSecondsOf.key) + name;
}
} // namespace

// Repeats the removal done in OnDestroy, so that the game manager keeps no pointer to this object
// if it is destroyed without that call.
BuildingOfflineCurrencyScript::~BuildingOfflineCurrencyScript() {
    if (GameManager* gm = GameManager::Instance) {
        gm->RemovePlayStateWriter(*this);
    }
}

void BuildingOfflineCurrencyScript::Awake() {
    buildingName = gameObject().Name();
}

void BuildingOfflineCurrencyScript::Start() {
    std::optional<double> bound;
    if (OfflineBonusManager* game = OfflineBonusManager::Instance) {
        bound = game->TakeAwayBound();
    }
    // Comes before the registration as a writer, so that the old moment has been read before a
    // play-state write can replace it.
    Accrue(bound);
    if (GameManager* gm = GameManager::Instance) {
        gm->AddPlayStateWriter(*this);
    }
}

void BuildingOfflineCurrencyScript::OnDisable() {
    SaveCurrentTime();
}

void BuildingOfflineCurrencyScript::OnApplicationQuit() {
    SaveCurrentTime();
}

void BuildingOfflineCurrencyScript::OnDestroy() {
    if (GameManager* gm = GameManager::Instance) {
        gm->RemovePlayStateWriter(*this);
    }
}

void BuildingOfflineCurrencyScript::Accrue(std::optional<double> bound) {
    CalculateOffLineTime(bound);
    GetOfflineReward();
}

void BuildingOfflineCurrencyScript::CalculateOffLineTime(std::optional<double> bound) {
    engine::PreferenceStore& store = DataManager::Store();
    _currentDate = RoundTripTime::Now(world().clock());
    const std::string stored = store.GetString(buildingName, "");
    // Two cases lead to zero seconds away: nothing stored yet, as on a building's first start, and
    // text that can't be parsed. Both fall back to the current date as the old one, and only the
    // second is logged.
    const auto old = SerialisedMoment::Parse(stored);
    if (!old && !stored.empty()) {
        engine::EngineLog().Warning("Offline moment of " + buildingName + " is not a moment: \"" +
                                    stored.substr(0, 40) + "\"; counted as no time away");
    }
    _oldDate = old.value_or(_currentDate);
    double seconds = std::chrono::duration<double>(_currentDate - _oldDate).count();
    if (seconds < 0.0) {
        engine::EngineLog().Info("Offline time of " + buildingName + " is negative (the clock was moved back): " +
                                 "nothing earned, the moment starts again from now");
        seconds = 0.0;
    }
    if (bound) {
        // The bound can only shorten the time: 7200 seconds away with a bound of 3600 count as
        // 3600. A negative bound counts as zero.
        seconds = std::min(seconds, std::max(*bound, 0.0));
    }
    _offlineSeconds = seconds;
    _offlineMinutes = seconds / 60.0;
}

// Money is paid in proportion, without rounding to whole periods: at 10 per 60 seconds, 90 seconds
// give 1.5 times the reward, 15. The negated comparisons also turn away NaN, and a period of zero
// never reaches the division.
Money BuildingOfflineCurrencyScript::MoneyFor(double seconds) const {
    if (!(minimumTimeToGiveMoneyReward > 0.0f) || !(seconds > 0.0)) {
        return Money(0.0, MoneyPrefix::EMPTY);
    }
    return Money::Multiply(offlineMoneyReward, seconds / static_cast<double>(minimumTimeToGiveMoneyReward));
}

std::int32_t BuildingOfflineCurrencyScript::GemsFor(double seconds) const {
    if (minimumTimeToGiveGemReward <= 0 || !(seconds > 0.0)) {
        return 0;
    }
    // Gems are paid for full periods only, counted in whole minutes: 3599 seconds are 59 minutes,
    // which hold one period of 30. The limit is applied while the value is still a double, since
    // casting one too large for the integer type is undefined.
    const double minutes = std::min(std::floor(seconds / 60.0), static_cast<double>(maxGems));
    const std::int64_t periods = static_cast<std::int64_t>(minutes) / minimumTimeToGiveGemReward;
    return static_cast<std::int32_t>(std::min(periods * offlineGemsReward, maxGems));
}

void BuildingOfflineCurrencyScript::GetOfflineReward() {
    DataManager* data = DataManager::Instance;
    // Returning here leaves both the stored moment and _accrued untouched, so the time away is not
    // used up without being credited.
    if (data == nullptr) {
        engine::CrashLog().Error("Exception occur at BuildingOfflineCurrencyScript GetOfflineReward no saved state");
        return;
    }
    engine::PreferenceStore& store = DataManager::Store();
    _savedMoney = data->GetBuildingOfflineEarningAmount(buildingName);
    _savedGems = data->GetBuildingOfflineGems(buildingName);
    const Money earned = MoneyFor(_offlineSeconds);
    const std::int32_t gems = GemsFor(_offlineSeconds);
    // The sum is formed in 64 bits and clamped before it is narrowed, so a large saved count can't
    // overflow into a negative one.
    data->SetBuildingOfflineGems(
        buildingName, static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{_savedGems} + gems, 0, maxGems)));
    data->SetBuildingOfflineEarningAmount(buildingName, Money::Add(earned, _savedMoney));
    const float savedSeconds = store.GetFloat(SecondsKey(buildingName), offlineSecondsOf.def);
    store.SetFloat(SecondsKey(buildingName), static_cast<float>(std::max(0.0f, savedSeconds) + _offlineSeconds));
    // Moving the moment to the date just measured up to keeps the same stretch from being credited
    // again. Balance, seconds and moment are all set before the one Flush.
    StoreMoment(_currentDate);
    store.Flush();
    engine::EngineLog().Info("Offline Money:    " + earned.ToString());
    engine::EngineLog().Info("Offline Gems:    " + std::to_string(gems));
    // From here on the stored moment has been used and may be overwritten by the saving methods.
    _accrued = true;
}

void BuildingOfflineCurrencyScript::StoreMoment(Moment moment) {
    if (!buildingName.empty()) {
        DataManager::Store().SetString(buildingName, SerialisedMoment::FormatDigits(moment).View());
    }
}

void BuildingOfflineCurrencyScript::SaveCurrentTime() {
    // Before the first accrual the stored moment is still the one to measure from.
    if (!_accrued) {
        return;
    }
    StoreMoment(RoundTripTime::Now(world().clock()));
    DataManager::Store().Flush();
}

// Does the same as SaveCurrentTime but without the Flush, as it is one of the writers registered
// with the game manager.
void BuildingOfflineCurrencyScript::WriteWithPlayState() {
    if (_accrued) {
        StoreMoment(RoundTripTime::Now(world().clock()));
    }
}

OfflinePayout BuildingOfflineCurrencyScript::Balance() const {
    OfflinePayout b;
    if (const DataManager* data = DataManager::Instance) {
        b.money = data->GetBuildingOfflineEarningAmount(buildingName);
        b.gems = data->GetBuildingOfflineGems(buildingName);
    }
    b.seconds = std::max(0.0f, DataManager::Store().GetFloat(SecondsKey(buildingName), offlineSecondsOf.def));
    return b;
}

// Limits money and gems to what capSeconds would earn at the current rates: at 10 per 60 seconds,
// a cap of 3600 allows at most 600. The seconds are returned uncapped, and the saved balance is
// not changed.
OfflinePayout BuildingOfflineCurrencyScript::Payable(double capSeconds) const {
    OfflinePayout p = Balance();
    const Money moneyCap = MoneyFor(capSeconds);
    if (Money::Greater(p.money, moneyCap)) {
        p.money = moneyCap;
    }
    p.gems = std::min(p.gems, GemsFor(capSeconds));
    return p;
}

// Empties all three parts of the balance but leaves the stored moment alone, since that marks
// where the next time away begins. Nothing is flushed here.
void BuildingOfflineCurrencyScript::ClearBalance() {
    if (DataManager* data = DataManager::Instance) {
        data->SetBuildingOfflineEarningAmount(buildingName, Money(0.0, MoneyPrefix::EMPTY));
        data->SetBuildingOfflineGems(buildingName, 0);
    }
    DataManager::Store().SetFloat(SecondsKey(buildingName), 0.0f);
}

} // namespace Managers
