#include "rewards/RewardType.h"

#include <array>

std::string_view RewardTypeName(RewardType type) {
    static constexpr std::array<std::string_view, 15> names{
        "BOOST1MIN", "Offline",    "DOUBLECOINS", "DOUBLEOFFLINE",   "DOUBLELEVELUP",
        "InGameBonus", "GetGems",  "SpinWheelBonus", "RESET",        "FreeBooster",
        "x2Permanent", "bonusTimedSpeed", "bonusGoldenBricks", "bonusTeam", "bonusVIP"};
    const auto index = static_cast<std::size_t>(type);
    return index < names.size() ? names[index] : std::string_view("unknown");
}
