#pragma once

#include "economy/Money.h"
#include "economy/RoundTripTime.h"
#include "engine/Behaviour.h"
#include "gameplay/PlayStateWriter.h"
#include "rewards/OfflinePayout.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Managers {

// Carried by the landmark under construction: it keeps, under the landmark object's name,
// the moment the game was last seen on it, and turns the time away since into money and
// gems added to the landmark's offline balance ("OfflineEarningOf", "OfflineGemsOf" and
// "OfflineSecondsOf" joined to the name). The balance has no upper limit; the welcome-back
// payout caps what it takes from it and clears it (OfflineBonusManager).
//
// The moment is written on quit and on disable, and with every save of the play state
// (the autosave included), so that after a crash the time spent playing is not taken
// for time away.
class BuildingOfflineCurrencyScript : public engine::Behaviour, public PlayStateWriter {
public:
    using Moment = RoundTripTime::Moment;

    std::string buildingName;
    Money offlineMoneyReward{500.0, MoneyPrefix::EMPTY};
    std::int32_t offlineGemsReward = 1;
    // The money period in seconds and the gem period in whole minutes.
    float minimumTimeToGiveMoneyReward = 1.0f;
    std::int32_t minimumTimeToGiveGemReward = 10;

    Moment _currentDate{};
    Moment _oldDate{};
    double _offlineSeconds = 0.0;
    double _offlineMinutes = 0.0;
    Money _savedMoney{0.0, MoneyPrefix::EMPTY};
    std::int32_t _savedGems = 0;

    ~BuildingOfflineCurrencyScript() override;

    void Awake() override;
    // The first accrual: the time since the stored moment, bounded by the game's own
    // measure of its time away when there is one (OfflineBonusManager::TakeAwayBound).
    void Start() override;
    void OnDisable() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // Measures the time away since the stored moment into _offlineSeconds and
    // _offlineMinutes (0 with no stored moment), at most `bound` seconds when given. A
    // clock moved back gives 0.
    void CalculateOffLineTime(std::optional<double> bound = std::nullopt);
    // Adds what the measured time earns to the balance and stores it with the moment of
    // now, in one flush: a kill right after neither loses the time nor counts it twice.
    void GetOfflineReward();
    // Stores now under the building name and flushes.
    void SaveCurrentTime();
    // Measure and add, for a return to the game.
    void Accrue(std::optional<double> bound);
    // The moment goes into every save of the play state, in its transaction.
    void WriteWithPlayState() override;

    // The first accrual has run.
    bool Accrued() const { return _accrued; }
    // What the stored balance holds.
    OfflinePayout Balance() const;
    // The balance, at most what `capSeconds` of time away earns.
    OfflinePayout Payable(double capSeconds) const;
    // Empties the balance (written, not flushed: the save that pays it flushes both).
    void ClearBalance();

    // What `seconds` away earns at this landmark's rates.
    Money MoneyFor(double seconds) const;
    std::int32_t GemsFor(double seconds) const;

private:
    void StoreMoment(Moment moment);
    bool _accrued = false;
};

} // namespace Managers
