#pragma once

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace scenes {

// The footprint every walking character leaves: a flat dark print. Made under
// `holder` (an inactive object that lives as long as the characters), or as a
// template of the current scene.
engine::GameObject& MakeFootprintTemplate(engine::World& world, engine::GameObject* holder = nullptr);
// Gives a character its feet and the trail of prints made from `footprint`.
void AddFootprints(engine::World& world, engine::GameObject& character, engine::GameObject& footprint);

} // namespace scenes
