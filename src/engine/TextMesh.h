#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/Component.h"

namespace engine {

// Text drawn in the 3D world, facing the camera.
class TextMesh : public Cloneable<TextMesh, Component> {
public:
    std::string text;
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    float size = 0.5f; // world units per line
    bool enabled = true;
};

} // namespace engine
