#pragma once

#include "economy/Money.h"

#include <cstddef>

namespace Managers {

// The three upgrades the HUD sells: what one placed item earns, how fast the crew
// walks, how many work.
enum class UpgradeKind : std::size_t { Earning, Speed, Count };
inline constexpr std::size_t upgradeKinds = 3;

// One upgrade's state. Each purchase pays `currentPrice`, sets the next price from the
// level and the price-growth divisor, and moves the level on; the divisor shrinks
// with each level down to its floor. The game manager keeps one record per kind and
// names their fields as the design does (`earningIndex`, `currentSpeedUpgradePrice`,
// `IsEmployeeCountMax`…), which the saved keys follow.
struct Upgrade {
    // Purchases so far, plus one: the "lvl." of the button.
    int index = 1;
    // The price-growth divisor.
    float timeToUpdateFactor = 11.4f;
    // The price of the first purchase of a landmark, and of the next one.
    Money startingPrice{0.0};
    Money currentPrice{0.0};
    // Nothing more to buy (the top speed, every worker the landmark takes); the
    // earning upgrade has no top.
    bool isMax = false;
};

} // namespace Managers
