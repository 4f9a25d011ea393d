/*
 * Maps each reward type to its printed name, its analytics placement and its debug line. The three
 * are independent lookups with no shared state, but the debug line also decides behaviour:
 * RewardButton::Rewarded skips the grant of a type whose line is empty. An empty placement merely
 * leaves out the event.
 */
#include "rewards/RewardType.h"

#include <array>

std::string_view RewardTypeName(RewardType type) {
    // Indexed by the enum's value, so the order must follow the enum: bonusVIP is 14 and stands
    // last of the 15.
    static constexpr std::array<std::string_view, 15> names{
        "BOOST1MIN",   "Offline",         "DOUBLECOINS",       "DOUBLEOFFLINE", "DOUBLELEVELUP",
        "InGameBonus", "GetGems",         "SpinWheelBonus",    "RESET",         "FreeBooster",
        "x2Permanent", "bonusTimedSpeed", "bonusGoldenBricks", "bonusTeam",     "bonusVIP"};
    // A negative value turns into a huge unsigned index, so the single upper bound check sends
    // both -1 and 15 to "unknown".
    const auto index = static_cast<std::size_t>(type);
    return index < names.size() ? names[index] : std::string_view("unknown");
}

// The views point at string literals, so they stay valid after the call.
std::string_view RewardPlacement(RewardType type) {
    switch (type) {
    case RewardType::BOOST1MIN:
    case RewardType::FreeBooster:
        return "Booster2x";
    case RewardType::DOUBLELEVELUP:
        return "LevelUp";
    case RewardType::InGameBonus:
        return "InGame";
    case RewardType::GetGems:
        return "FreeGems";
    case RewardType::SpinWheelBonus:
        return "SpinWheel";
    case RewardType::DOUBLEOFFLINE:
        return "DoubleOffline";
    case RewardType::bonusTimedSpeed:
        return "speed";
    case RewardType::bonusGoldenBricks:
        return "gold brick";
    case RewardType::bonusTeam:
        return "team";
    case RewardType::bonusVIP:
        return "VIP";
    default: // x2Permanent reports through its own offer; the empty types report nothing
        return {};
    }
}

std::string RewardLogLine(RewardType type) {
    const std::string name(RewardTypeName(type));
    switch (type) {
    case RewardType::BOOST1MIN:
        return "Boost For 1 Min";
    case RewardType::DOUBLELEVELUP:
        // The name is appended as printed, giving "Double level up DOUBLELEVELUP".
        return "Double level up " + name;
    case RewardType::DOUBLEOFFLINE:
        return "Double offline earning " + name;
    case RewardType::InGameBonus:
        return "In Game Bonus " + name;
    case RewardType::GetGems:
        return "Free Gems";
    case RewardType::SpinWheelBonus:
        return "Spin Wheel Bonus";
    case RewardType::FreeBooster:
        return "Free Booster";
    case RewardType::x2Permanent:
        return "x2 permanent booster";
    case RewardType::bonusTimedSpeed:
    case RewardType::bonusGoldenBricks:
    case RewardType::bonusTeam:
    case RewardType::bonusVIP:
        return name;
    // Offline, DOUBLECOINS and RESET end here. A new type needs its own case above, or its wired
    // grant will not run.
    default:
        return {};
    }
}
