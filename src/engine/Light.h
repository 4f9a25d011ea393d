#pragma once

#include "engine/Component.h"

#include <glm/glm.hpp>

namespace engine {

// A directional light shining along its object's forward axis.
class Light : public Cloneable<Light, Component> {
public:
    glm::vec3 color{1.0f, 0.96f, 0.88f};
    float intensity = 1.0f;
    // How dark the shadows it casts are, 0 (none) to 1 (full).
    float shadowStrength = 1.0f;
    bool enabled = true;
};

} // namespace engine
