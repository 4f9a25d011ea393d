#pragma once

#include "economy/RoundTripTime.h"
#include "engine/Behaviour.h"
#include "engine/Component.h"

#include <string>
#include <string_view>

namespace Helpers {

class BoosterOwner;

// The countdown of one running timed booster. It counts down in game time every frame,
// and in wall-clock time while the app is away: it stores the moment from which it
// counts ("TimedRewardsTime" + its object's name) and its full length
// ("MaxBoosterTimePref" + name) whenever it is disabled or destroyed, and when the app
// loses focus or quits, and counts again from them when it resumes. The stored moment
// is start = now - (full length - time left), so that start + full length is the end.
//
// The time left read back is kept within [0, full length] and never above what was left at
// the last save ("TimedRewardsLeft" + name, RoundTripTime::CountdownCheckpoint): the device
// clock moved back gives no time, put right again takes none.
class Timer : public engine::Cloneable<Timer, engine::Behaviour> {
public:
    using Ticks = RoundTripTime::Ticks;

    static constexpr std::string_view Fmt = "O";

    Timer();

    float BoosterToAdd = 0.0f;
    RoundTripTime::Moment lastRewardTime{};
    Ticks timer{};
    // Set by the creator before starting, or read back from the store.
    float maxTimeInSec = 0.0f;
    // Whole seconds left, truncated toward zero; refreshed every frame.
    int remainingTime = 0;

    // Told when the booster starts and when it runs out. Copied with the timer, so it
    // may be set once on the template. The owner outlives its timers.
    void SetOwner(BoosterOwner* owner) { _owner = owner; }

    // Activates the object, appends its name to both store keys (so the creator names
    // the object and sets maxTimeInSec first) and starts counting: from the full length,
    // or, with canCheckSavedTime, from the moment stored under the name.
    void StartBooster(bool canCheckSavedTime, float booster);
    // The time left as minutes and seconds with a trailing "s": 01:05s, 1:15s, 10:05s.
    std::string GetRemainingTime() const;
    static std::string GetRemainingTime(int remainingTime);
    // Forgets the stored start moment and counts from the full length again.
    void ResetBooster();
    // Retires the timer: it writes nothing more under its name (a merged booster's new
    // timer takes the same name) and its object goes at the end of the frame.
    void DestroyThisObject();
    // Writes the start moment and full length under the timer's name, unflushed; the
    // game manager's save calls it so that both reach the disk with the play state.
    void SaveBoosterTime();

    bool CanClaim() const { return _canClaim; }
    const std::string& TimedRewardsTimeKey() const { return _timedRewardsTime; }
    const std::string& MaxBoosterTimePrefKey() const { return _maxBoosterTimePref; }

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
    void OnApplicationFocus(bool focused) override;

private:
    void InitializeTimer();
    Ticks FullLength() const;
    void RefreshRemainingTime();

    BoosterOwner* _owner = nullptr;
    bool _canClaim = false;
    bool _started = false;
    bool _canCheckSavedTime = false;
    bool _expired = false;
    std::string _timedRewardsTime;
    std::string _maxBoosterTimePref;
    std::string _timedRewardsLeft;
};

} // namespace Helpers
