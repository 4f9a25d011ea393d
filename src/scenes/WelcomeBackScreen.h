#pragma once

namespace engine {
class World;
}
namespace UiScripts {
class GamePlayGui;
}

// The offline earnings of the game screen: the offline bonus manager (made by the first
// game scene of a launch, then kept) and the welcome-back
// panel it opens through the pop-up slot (GameplayHud/WelcomeBackPanel, with
// Window/CollectButton and the rewarded-video Window/DoubleButton). Call it after the game
// manager and the HUD are built.
void BuildWelcomeBackScreen(engine::World& world, UiScripts::GamePlayGui& gui);
