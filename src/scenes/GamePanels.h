#pragma once

namespace engine {
class World;
}
namespace UiScripts {
class GamePlayGui;
}

// The panels of play over the HUD: the in-game bonus panel a tapped falling bonus
// opens, the booster offer's side button and panel, and the two rating dialogs. Call it
// after the HUD is built.
void BuildGamePanels(engine::World& world, UiScripts::GamePlayGui& gui);
