#pragma once

namespace engine {
class World;
}
namespace UiScripts {
class GamePlayGui;
}

// The world button of the HUD's side column and the world list it opens in the
// pop-up slot: a card per landmark of the building order, then "coming soon".
void BuildWorldMapPanel(engine::World& world, UiScripts::GamePlayGui& gui);
