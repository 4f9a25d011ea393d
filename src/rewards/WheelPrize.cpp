#include "rewards/WheelPrize.h"

WheelPrize WheelPrizeAt(int wholeDegrees) {
    // Each sector answers to its negative angle (where a spin leaves it) and to the same
    // place counted the positive way.
    switch (wholeDegrees) {
    case 0:
        return WheelPrize::Boost;
    case -60:
    case 300:
        return WheelPrize::CashLarge;
    case -120:
    case 240:
        return WheelPrize::Gems10;
    case -180:
    case 180:
        return WheelPrize::TimeJump10;
    case -240:
    case 120:
        return WheelPrize::CashSmall;
    case -300:
    case 60:
        return WheelPrize::Gems15;
    default:
        return WheelPrize::Nothing;
    }
}

std::string_view WheelPrizeName(WheelPrize prize) {
    switch (prize) {
    case WheelPrize::Boost:
        return "Boost";
    case WheelPrize::CashLarge:
        return "CashLarge";
    case WheelPrize::Gems10:
        return "Gems10";
    case WheelPrize::TimeJump10:
        return "TimeJump10";
    case WheelPrize::CashSmall:
        return "CashSmall";
    case WheelPrize::Gems15:
        return "Gems15";
    case WheelPrize::Nothing:
        break;
    }
    return "Nothing";
}
