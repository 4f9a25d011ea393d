#pragma once

namespace engine {
class World;
}
namespace UiScripts {
class GamePlayGui;
}

// The booster shop, the time-warp shop with its collect panel, the confirmation of
// a started booster, the running booster's badge and the permanent earning doubler
// (offer button and badge), built over the HUD, with the booster manager, the
// time-jump service and the super worker's template. The shops open from buttons in the
// HUD's side column through the pop-up slot. Call it after the HUD is built.
void BuildBoosterPanels(engine::World& world, UiScripts::GamePlayGui& gui);

// What the shops sell.
struct BoosterOption {
    int factor;
    int minutes;
    int gems;
};
struct TimeWarpOption {
    int minutes;
    int gems;
};
inline constexpr BoosterOption kBoosterOptions[] = {{2, 10, 10}, {3, 30, 30}, {5, 60, 75}};
inline constexpr TimeWarpOption kTimeWarpOptions[] = {{30, 10}, {60, 20}, {120, 35}};
