#pragma once

#include <string_view>

// What a stop of the fortune wheel pays, by the wheel's angle after the spin. The wheel
// stops on whole sectors of 60 degrees; the angle keeps the sign of the turn (a spin
// turns the wheel the negative way, so the angles are mostly 0, -60 ... -300).
enum class WheelPrize {
    Boost,         // a 2x boost for 60 s, unless one is running
    CashLarge,     // a free time warp worth three earning-upgrade hundredths x 100
    Gems10,        // 10 gems
    TimeJump10,    // a free time warp of 10 minutes of earnings
    CashSmall,     // a free time warp worth two earning-upgrade hundredths x 100
    Gems15,        // 15 gems
    Nothing,       // any other angle
};

// The prize for the whole-degree angle the wheel stopped at.
WheelPrize WheelPrizeAt(int wholeDegrees);
// Short name for logs and the debug console ("Boost", "Gems10").
std::string_view WheelPrizeName(WheelPrize prize);
