#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What a rewarded video grants. Stored as a 32-bit integer; the values are fixed.
enum class RewardType : std::int32_t {
    BOOST1MIN = 0,
    Offline = 1,
    DOUBLECOINS = 2,
    DOUBLEOFFLINE = 3,
    DOUBLELEVELUP = 4,
    InGameBonus = 5,
    GetGems = 6,
    SpinWheelBonus = 7,
    RESET = 8,
    FreeBooster = 9,
    x2Permanent = 10,
    bonusTimedSpeed = 11,
    bonusGoldenBricks = 12,
    bonusTeam = 13,
    bonusVIP = 14,
};

// The type's name as the logs print it ("DOUBLELEVELUP").
std::string_view RewardTypeName(RewardType type);

// The placement a grant reports with "ad_rewarded_shown", empty for the types that
// report no event.
std::string_view RewardPlacement(RewardType type);
// The debug line a grant writes, empty for the types without a grant.
std::string RewardLogLine(RewardType type);
