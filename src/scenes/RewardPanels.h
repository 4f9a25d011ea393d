#pragma once

namespace engine {
class World;
}
namespace UiScripts {
class GamePlayGui;
}

// The rewards of the game screen built over the HUD: the gem reward panel, the free-gems
// video in the side column, and the fortune wheel with the button that slides in now and
// then to offer it. Call it after the booster panels (the wheel pays through their
// time-warp panel).
void BuildRewardPanels(engine::World& world, UiScripts::GamePlayGui& gui);
