#pragma once

namespace engine {
class World;
}
namespace UiScripts {
class GamePlayGui;
}

// Name of the HUD's root object; the controls' paths start with it.
inline constexpr const char* kGameplayHudRoot = "GameplayHud";

// Builds the game screen's overlay (counters, level bar, upgrade buttons,
// level-up panel) and its effects over the building, with the ads entry if
// the scene has none yet. The game manager must exist already: the HUD draws
// its counters from it as it wakes.
UiScripts::GamePlayGui& BuildGameplayHud(engine::World& world);
