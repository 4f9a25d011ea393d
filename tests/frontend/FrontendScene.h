#pragma once

#include <vector>

namespace engine {
class World;
class GameObject;
} // namespace engine

namespace frontend::test {

// A small stand-in for a game screen: a brick tower in front of the camera,
// a few walking workers (one carrying a brick), a light, a sparkle burst and a
// floating text. Returns the workers.
std::vector<engine::GameObject*> BuildTestScene(engine::World& world);

} // namespace frontend::test
