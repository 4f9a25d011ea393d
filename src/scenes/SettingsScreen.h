#pragma once

namespace engine {
class Canvas;
class GameObject;
class World;
} // namespace engine

// The HUD's gear button and the settings panel it opens ("GameplayHud/SettingsButton",
// "GameplayHud/SettingsPanel/Window/..."), driven by a UiScripts::SettingsPanel on the HUD.
void BuildSettingsScreen(engine::World& world, engine::GameObject& hud, engine::Canvas& canvas);
