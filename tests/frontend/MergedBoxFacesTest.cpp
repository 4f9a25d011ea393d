#include "frontend/MergedBoxFaces.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <vector>

namespace frontend {
namespace {

using Rect = MergedBoxFaces::Rect;

float Area(const std::vector<Rect>& rects) {
    float a = 0.0f;
    for (const Rect& r : rects) {
        a += (r.u1 - r.u0) * (r.v1 - r.v0);
    }
    return a;
}

TEST(MergedBoxFacesTest, JoinsRectanglesThatShareAWholeEdgeAndNoOthers) {
    struct Case {
        const char* name;
        std::vector<Rect> rects;
        std::size_t joined; // how many rectangles remain
    };
    const Case cases[] = {
        {"a course", {{0, 1, 0, 1}, {1, 2, 0, 1}, {2, 3, 0, 1}}, 1},
        {"a wall of courses", {{0, 1, 0, 1}, {1, 2, 0, 1}, {0, 1, 1, 2}, {1, 2, 1, 2}}, 1},
        {"running bond", {{0, 2, 0, 1}, {2, 4, 0, 1}, {1, 3, 1, 2}}, 2},
        {"an L", {{0, 1, 0, 1}, {1, 2, 0, 1}, {0, 1, 1, 2}}, 2},
        {"a gap", {{0, 1, 0, 1}, {1.5f, 2.5f, 0, 1}}, 2},
        // A side a hair off (float rounding of a turned brick) still joins, and a row
        // sorted after it is not swallowed.
        {"rounded sides", {{0, 1, 0, 1}, {1, 2, -1e-7f, 1}, {-3, -2, 0, 1}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Rect> rects = c.rects;
        MergedBoxFaces::Join(rects);
        EXPECT_EQ(rects.size(), c.joined);
        EXPECT_NEAR(Area(rects), Area(c.rects), 1e-4f) << "the same surface, nothing lost or doubled";
    }
}

TEST(MergedBoxFacesTest, BuildsTheFacesTurnedToTheEyeWoundOutwardsAndJoined) {
    // Three bricks in a row, seen from the front, above and the right.
    std::vector<MeshInstance> bricks;
    for (int i = 0; i < 3; ++i) {
        MeshInstance m;
        m.SetModel(glm::translate(glm::mat4(1.0f), glm::vec3(static_cast<float>(i), 0.5f, 0.0f)));
        m.color = glm::vec4(0.5f, 0.4f, 0.3f, 1.0f);
        bricks.push_back(m);
    }
    const std::vector<std::uint8_t> covered{2, 3, 1}; // the faces pressed together (+X, -X)
    const glm::vec3 eye(10.0f, 8.0f, -10.0f);
    std::vector<BakedBatch::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    MergedBoxFaces::Build(bricks, covered, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f), eye, vertices, indices);
    // The front (-Z) and the top, each one long quad, and the right end.
    EXPECT_EQ(indices.size() / 3, 6u);
    for (std::size_t t = 0; t < indices.size(); t += 3) {
        const glm::vec3 a = vertices[indices[t]].position, b = vertices[indices[t + 1]].position,
                        c = vertices[indices[t + 2]].position;
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), eye - a), 0.0f) << "turned to the eye";
    }
    for (const BakedBatch::Vertex& v : vertices) {
        EXPECT_EQ(v.color, bricks[0].color);
    }
}

} // namespace
} // namespace frontend
