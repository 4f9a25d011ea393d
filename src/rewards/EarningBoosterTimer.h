#pragma once

#include "economy/RoundTripTime.h"
#include "engine/Behaviour.h"

#include <string>
#include <string_view>

namespace engine {
class Text;
}

namespace Helpers {

// The countdown of the permanent earning doubler. It counts down in game time while
// active and in wall-clock time while the app is away: whenever it is deactivated,
// the app loses focus or quits, it stores the moment from which it counts
// ("_boosterRewardTime") and its full length ("_maxEarningBoosterTime"), and it counts
// on from them when it is activated again. The stored moment is
// start = now - (full length - time left), so that start + full length is the end.
//
// The time left read back is kept within [0, full length], as for the booster timers:
// a stored moment in the future (the device clock was moved back) gives the full
// length, never more.
class EarningBoosterTimer : public engine::Behaviour {
public:
    using Ticks = RoundTripTime::Ticks;

    static constexpr std::string_view BoosterRewardTime = "_boosterRewardTime";
    static constexpr std::string_view MaxEarningBoosterTime = "_maxEarningBoosterTime";
    static constexpr std::string_view Fmt = "O";

    RoundTripTime::Moment lastRewardTime{};
    Ticks timer{};
    engine::Text* timerText = nullptr;
    // Whole seconds left, truncated toward zero; refreshed every frame.
    int remainingTime = 0;

    float MaxTimeInSec() const { return maxTimeInSec; }
    // Also stores the length, so that a restart counts the same period.
    void SetMaxTimeInSec(float seconds);

    // Forgets the stored start moment and counts from the full length again.
    void ResetBooster();
    bool CanClaim() const { return _canClaim; }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    void InitializeTimer();
    void SaveTime();
    Ticks FullLength() const;
    void Refresh();

    float maxTimeInSec = 0.0f;
    bool _canClaim = false;
};

} // namespace Helpers
