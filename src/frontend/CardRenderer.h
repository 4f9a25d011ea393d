#pragma once

#include "frontend/OffscreenRenderer.h"

#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <string>

namespace engine {
class World;
}

namespace frontend {

// Draws card pictures: a fresh world set by `stage` (the game's code puts a landmark
// and its camera in it), drawn off the screen and written as a PNG. Needs a current
// OpenGL context; the first picture sets up the renderer.
class CardRenderer {
public:
    static constexpr glm::ivec2 kSize{512, 512};
    using Stage = std::function<bool(engine::World& world, std::string& error)>;

    bool Paint(const Stage& stage, const std::filesystem::path& png, std::string& error);

private:
    OffscreenRenderer _offscreen;
    bool _ready = false;
};

} // namespace frontend
