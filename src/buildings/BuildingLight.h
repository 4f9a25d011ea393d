#pragma once

#include "engine/Behaviour.h"

#include <glm/glm.hpp>

namespace BuildingScripts {

// The colour and direction this landmark gives the scene's main light on its first
// frame.
class BuildingLight : public engine::Behaviour {
public:
    // The game scene's main light object.
    static constexpr const char* lightObjectName = "Directional Light";

    glm::vec4 color{1.0f};
    glm::vec3 rotation{50.0f, -30.0f, 0.0f}; // Euler degrees

    void Start() override;
};

} // namespace BuildingScripts
