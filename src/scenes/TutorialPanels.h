#pragma once

namespace engine {
class World;
}
namespace UiScripts {
class GamePlayGui;
class TutorialHandler;
} // namespace UiScripts

// The tutorial of a new player over the HUD ("GameplayHud/Tutorial"): the welcome window
// with the guide, the worker hint over the WORKERS button, the tapping panel over the
// site and the hint under the LEVEL UP! button. Call it after the HUD is built; a player
// who has finished the tutorial gets it switched off at once.
UiScripts::TutorialHandler& BuildTutorial(engine::World& world, UiScripts::GamePlayGui& gui);
