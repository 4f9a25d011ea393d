#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace frontend {

// One vertex of our low-poly meshes. A colour with alpha 0 takes the
// renderer's colour (MeshRenderer::color); other colours are fixed parts such
// as windows, wheels or skin. `swing` marks limbs that rotate about `pivotY`
// while walking (+1 / -1 for the two sides, 0 for rigid parts); `arm` marks the
// arms that are held forward while carrying. Wheels are marked with swing 2
// (MeshBuilder::kWheelMark), their axle height in pivotY and axle z in arm.
struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec4 color;
    float swing = 0.0f;
    float pivotY = 0.0f;
    float arm = 0.0f;
};

// Geometry on the CPU, built once and uploaded by MeshLibrary.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

} // namespace frontend
