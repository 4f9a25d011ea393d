#pragma once

#include "frontend/MeshData.h"
#include "frontend/RenderQueue.h"

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace frontend {

// The faces of boxes that touching neighbours cover whole. A landmark is a pile of
// axis-aligned bricks laid edge to edge: every face pressed against another brick
// is seen from nowhere, yet costs the software rasteriser its vertices and setup
// (under half of a wall's front-facing triangles are ever visible). Faces are
// numbered -X, +X, -Y, +Y, -Z, +Z; a mask has bit f set when face f is covered.
class TouchingFaces {
public:
    struct Box {
        glm::vec3 min, max;
        // The world face each face of the unit box became (its turn and mirroring).
        std::array<std::uint8_t, 6> worldFace{0, 1, 2, 3, 4, 5};
    };
    static constexpr int kNone = -1;

    // True when the mesh is the unit box in one colour (every corner at +-0.5, none
    // swinging), whose triangles then each lie on one face.
    static bool IsUnitBox(const MeshData& mesh);
    // Which face of the unit box the triangle lies on, or kNone.
    static int FaceOf(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);
    // The world box an instance makes of the unit box, when it stays axis-aligned
    // (turned by quarter turns only) and has some thickness on every axis.
    static std::optional<Box> BoxOf(const MeshInstance& instance);

    // The mask of each instance's covered faces (numbered as the unit box's, before
    // the instance turns it), covered by the others in the list (0 for instances
    // that are no axis-aligned box).
    static void Masks(const std::vector<MeshInstance>& instances, std::vector<std::uint8_t>& out);

private:
    // Whether `face` (axis, its two other axes' ranges) is covered by the union of
    // the rectangles `cover` (same axes), each already known to overlap it.
    static bool Covered(const glm::vec4& face, std::vector<glm::vec4>& cover);
};

} // namespace frontend
