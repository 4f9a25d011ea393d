#pragma once

#include "frontend/BakedBatch.h"
#include "frontend/RenderQueue.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace frontend {

// The visible faces of a batch of quarter-turned boxes, with faces that lie side by
// side in one plane and look the same (colour, emission) joined into one rectangle:
// a course of bricks shows as one long quad, a wall of courses as a few. Faces are
// shaded flat from the slope of the world position, so a joined face lights, fogs and
// darkens near the ground exactly as its parts did; only the triangle count drops.
class MergedBoxFaces {
public:
    // Appends to `vertices` / `indices` the faces of `boxes` (instances of the unit
    // box, each with its TouchingFaces mask or 0) turned towards `eye`, the covered
    // ones left out, nearest rectangles first. `tint` is the unit box's vertex colour.
    static void Build(const std::vector<MeshInstance>& boxes, const std::vector<std::uint8_t>& covered,
                      const glm::vec4& tint, const glm::vec3& eye, std::vector<BakedBatch::Vertex>& vertices,
                      std::vector<std::uint32_t>& indices);

    struct Rect {
        float u0, u1, v0, v1;
    };
    // Joins rectangles of one plane that share a full edge, first along u then along v,
    // until none does; the union they cover stays the same.
    static void Join(std::vector<Rect>& rects);
};

} // namespace frontend
