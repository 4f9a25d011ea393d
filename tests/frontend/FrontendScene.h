#pragma once

#include <memory>
#include <vector>

namespace engine {
class World;
class GameObject;
class Button;
} // namespace engine

namespace frontend::test {

// A small stand-in for a game screen: a brick tower in front of the camera,
// a few walking workers (one carrying a brick), a light, a sparkle burst and a
// floating text. Returns the workers.
std::vector<engine::GameObject*> BuildTestScene(engine::World& world);

// A HUD over the scene: a top bar with a money text, a half-filled level bar,
// a slider, and at the bottom a panel with an "Upgrade" button and a greyed
// one that is not interactable.
struct TestHud {
    engine::GameObject* canvas = nullptr;
    engine::GameObject* panel = nullptr;
    engine::Button* upgrade = nullptr;
    engine::Button* disabled = nullptr;
    std::shared_ptr<int> clicks = std::make_shared<int>(0);
};
TestHud BuildTestHud(engine::World& world);

} // namespace frontend::test
