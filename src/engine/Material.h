#pragma once

#include "engine/MeshRenderer.h"

#include <glm/glm.hpp>
#include <string>

namespace engine {

// The look a renderer draws with, as one value: bricks of one batch share it, and the
// carried bricks and piles copy it when a new batch begins.
struct Material {
    std::string name = "default";
    glm::vec4 color{0.8f, 0.8f, 0.8f, 1.0f};
    float emission = 0.0f;

    static Material Of(const MeshRenderer& renderer) {
        return Material{renderer.material, renderer.color, renderer.emission};
    }
    void ApplyTo(MeshRenderer& renderer) const {
        renderer.material = name;
        renderer.color = color;
        renderer.emission = emission;
    }
    bool operator==(const Material&) const = default;
};

} // namespace engine
