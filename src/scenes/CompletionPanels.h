#pragma once

namespace engine {
class World;
}
namespace UiScripts {
class GamePlayGui;
}

// The panels of a landmark's end, built over the HUD: the ornament panel (opened from a
// side button while building and by itself once the crew is inside), the
// tap-to-continue panel and the prestige choice after the last landmark. Call it after
// the HUD is built.
void BuildCompletionPanels(engine::World& world, UiScripts::GamePlayGui& gui);

// Ornament rows on the panel; a landmark with fewer ornaments hides the rest.
inline constexpr int kOrnamentSlots = 5;
