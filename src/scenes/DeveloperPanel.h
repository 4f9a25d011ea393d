#pragma once

namespace engine {
class World;
}
namespace UiScripts {
class GamePlayGui;
}

// The developer panel of a development build (InfiniteEarning), opened by a DEV button
// at the top of the HUD's side column. Built only for `--dev` (or "development_build"
// in the settings file).
void BuildDeveloperPanel(engine::World& world, UiScripts::GamePlayGui& gui);
