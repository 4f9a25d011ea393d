#pragma once

#include "engine/WorldSystem.h"

#include <glm/glm.hpp>

namespace engine {

// Scene-wide look: sky, ambient light and linear fog. Scenes and buildings set it.
class RenderSettings : public WorldSystem {
public:
    glm::vec3 skyTop{0.35f, 0.6f, 0.92f};
    glm::vec3 skyHorizon{0.78f, 0.88f, 0.97f};
    glm::vec3 ground{0.45f, 0.62f, 0.35f};
    glm::vec3 ambient{0.42f, 0.44f, 0.48f};
    bool fog = false;
    glm::vec3 fogColor{0.8f, 0.85f, 0.9f};
    float fogStart = 40.0f;
    float fogEnd = 160.0f;
    // How fast a lens flare fades in and out, and how bright it shines (0 = none).
    float flareFadeSpeed = 0.0f;
    float flareStrength = 0.0f;
};

} // namespace engine
