#pragma once

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace UiScripts {
class GamePlayGui;
}

namespace scenes {

// The small behaviours that make the HUD feel alive, put on the objects the HUD and its
// panels are built from: shines on what can be pressed, parts that pop in, hints that
// appear late, a boost badge, an alert fade, bursts that end by themselves.
class HudEffects {
public:
    // Over the HUD itself, before it wakes.
    static void AddTo(engine::World& world, engine::GameObject& hudRoot, UiScripts::GamePlayGui& gui);
    // Over the panels built after the HUD (the ornament panel).
    static void AddToPanels(UiScripts::GamePlayGui& gui);
};

} // namespace scenes
