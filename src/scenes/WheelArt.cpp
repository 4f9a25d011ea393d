/*
 * Maps each wheel prize to the colour, mark and caption of its sector.
 */
#include "scenes/WheelArt.h"

WheelSectorLook WheelSectorLookOf(WheelPrize prize) {
    switch (prize) {
    case WheelPrize::Boost:
        return {{0.25f, 0.78f, 0.35f, 1.0f}, ">>", "x2 BOOST"};
    case WheelPrize::CashLarge:
        return {{0.98f, 0.62f, 0.12f, 1.0f}, "$", ""};
    case WheelPrize::Gems10:
        return {{0.2f, 0.5f, 0.95f, 1.0f}, "", "10 GEMS"};
    case WheelPrize::TimeJump10:
        return {{0.85f, 0.3f, 0.55f, 1.0f}, "10m", "WARP"};
    case WheelPrize::CashSmall:
        return {{0.95f, 0.8f, 0.2f, 1.0f}, "$", ""};
    case WheelPrize::Gems15:
        return {{0.55f, 0.32f, 0.9f, 1.0f}, "", "15 GEMS"};
    // Shares the plain grey look below with values outside the enum; without a default label,
    // compilers can warn about a prize that has no case.
    case WheelPrize::Nothing:
        break;
    }
    return {{0.5f, 0.5f, 0.5f, 1.0f}, "", ""};
}
