#pragma once

#include "engine/Key.h"

#include <SDL.h>
#include <glm/glm.hpp>

namespace engine {
class World;
}

namespace frontend {

// Feeds SDL pointer, touch and key events into the world's engine::Input, in
// drawable pixels with the origin at the bottom-left. The pointer dispatcher
// then offers each press to the UI first and only what it refuses to the world.
class InputFeeder {
public:
    explicit InputFeeder(engine::World& world) : _world(world) {}

    // `windowSize` in screen coordinates, `drawableSize` in pixels (larger on high-DPI screens).
    void Handle(const SDL_Event& event, glm::ivec2 windowSize, glm::ivec2 drawableSize);

    static engine::Key MapKey(SDL_Keycode key);
    // Window coordinates (top-left origin) to input pixels (bottom-left origin).
    static glm::vec2 ToInput(glm::vec2 window, glm::ivec2 windowSize, glm::ivec2 drawableSize);

private:
    engine::World& _world;
};

} // namespace frontend
