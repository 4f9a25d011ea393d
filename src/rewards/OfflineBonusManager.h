#pragma once

#include "economy/Money.h"
#include "economy/RoundTripTime.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "gameplay/PlayStateWriter.h"
#include "rewards/OfflinePayout.h"

#include <functional>
#include <optional>

namespace Managers {

class BuildingOfflineCurrencyScript;
class GameManager;

// The game's time away and the welcome-back payout; one for the whole launch (it survives
// scene changes: a visit to the world viewer is not time away). It keeps the moment the game was last
// seen ("sysString", written on focus loss, pause, quit and disable and with every save of
// the play state) and measures the time away when the game comes back: at launch against
// that moment, within a launch against the last frame it saw run (a window left in the
// background keeps running, so only a paused game is away). After more than 10 seconds
// away it runs the reward step 2 seconds later: once the landmark is back and the pop-up
// slot is free, the welcome-back panel offers what the landmark's offline balance holds,
// at most what `offline_max_hours` of time away earns, to collect once or twice over (a
// rewarded video). Collecting pays, clears the whole balance and saves, in one flush.
class OfflineBonusManager : public engine::Behaviour, public PlayStateWriter {
public:
    using Moment = RoundTripTime::Moment;

    static OfflineBonusManager* Instance;

    // A return after more than this many seconds away runs the reward step...
    static constexpr double minimumAwaySeconds = 10.0;
    // ...this many game seconds later.
    static constexpr float rewardDelaySeconds = 2.0f;
    // A return this soon after a rewarded video measures nothing.
    static constexpr float rewardedVideoGraceSeconds = 10.0f;

    Moment _currentDate{};
    Moment _oldDate{};
    // Seconds away measured at the last return.
    double OfflineTime = 0.0;
    bool _isRewardedVideoPlay = false;

    // The welcome-back panel, wired by the scene: shows the payout (or refreshes it when
    // already open) and says whether it could (the slot may hold another panel).
    std::function<bool(const OfflinePayout& payout, int capHours)> showPanel;
    // Closes it after a payout, with the coin burst.
    std::function<void(bool gemsPaid)> hidePanel;

    OfflineBonusManager();
    ~OfflineBonusManager() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Stores now under "sysString" and flushes.
    void Save_data();
    // Measures the time away into OfflineTime and schedules the reward step after more
    // than 10 seconds; with no stored moment (a first launch) nothing is measured.
    void GetOfflineTime();
    // The reward step: waits for the landmark, the end of the start sequence and a free
    // slot, then opens the panel when there is something to pay.
    void GetOfflineReward();
    void ShowPanel();
    // A rewarded video is on screen: the next 10 seconds of returns measure nothing.
    void IsRewardedVideoShow();
    void ResetReward();
    // Pays the payout on offer `factor` times (1, or 2 for the video), clears the balance
    // and saves; nothing when nothing is on offer.
    void Collect(int factor);

    void WriteWithPlayState() override;

    // The time away of the last return not yet counted by a landmark (0 for a clock moved
    // back), and from then on 0: a landmark counts no more time away than this, so a landmark
    // loaded again within the launch (back from the world viewer, the next landmark) counts
    // none. Nothing when the launch could measure nothing (a first launch).
    std::optional<double> TakeAwayBound();
    // The landmark under construction's balance as the panel offers it.
    OfflinePayout Offer() const;
    // The most time away one payout pays for (`offline_max_hours`, 8 unless set).
    static int CapHours();
    // Paid by the panel in this launch, and the time away of the last payout.
    const Money& PaidThisLaunch() const { return _paid; }
    // The reward step is waiting to show the panel.
    bool RewardPending() const { return _rewardRoutine != 0; }

private:
    engine::Routine RewardStep();
    BuildingOfflineCurrencyScript* CurrentBuilding() const;
    void AttachToBuilding();

    std::optional<Moment> _lastSeen; // the last frame that ran in this launch
    std::optional<double> _pendingAway;
    engine::WeakRef<GameManager> _writerOf; // the game manager that writes our moment
    bool _away = false;              // focus or pause lost since the last frame
    std::uint64_t _rewardRoutine = 0;
    Money _paid{0.0, MoneyPrefix::EMPTY};
};

} // namespace Managers
