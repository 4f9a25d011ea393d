#pragma once

namespace engine {
class RectTransform;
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
// A holder stretched over the HUD keeps, on a landscape screen, to the part between
// the two side columns (the badges that slide in from the right edge).
void ArrangeBetweenColumns(UiScripts::GamePlayGui& gui, engine::RectTransform& stretched);

UiScripts::GamePlayGui& BuildGameplayHud(engine::World& world);
