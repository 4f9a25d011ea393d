#pragma once

#include "economy/Money.h"
#include "engine/Behaviour.h"

// Pays a jump forward in time: the money the crew would earn in that time, counted
// in whole earning ticks of the moment the jump is taken.
class TimeJumpScript : public engine::Behaviour {
public:
    static TimeJumpScript* Instance;

    TimeJumpScript();
    ~TimeJumpScript() override;

    // The last amount worked out.
    Money _rewardMoney;

    // What a jump of `jumpTime` minutes is worth now; nothing is paid.
    Money GetTimeJumpMoney(float jumpTime);
    // Pays a jump of `timeToJump` minutes.
    void GetTimeJumpReward(float timeToJump);
    // Pays a jump of `jumpTime` seconds, with the coin burst.
    void CalculateTimeJumpReward(float jumpTime);

    // Money per brick times the whole earning ticks that fit into `seconds`; zero
    // without a game manager, for a jump shorter than one tick, or for a negative one.
    static Money Worth(float seconds);
};
