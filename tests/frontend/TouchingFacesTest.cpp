#include "frontend/TouchingFaces.h"

#include "frontend/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <vector>

namespace frontend {
namespace {

MeshInstance Brick(const glm::vec3& centre, const glm::vec3& size, float yawDegrees = 0.0f) {
    MeshInstance m;
    glm::mat4 t = glm::translate(glm::mat4(1.0f), centre);
    t = glm::rotate(t, glm::radians(yawDegrees), glm::vec3(0.0f, 1.0f, 0.0f));
    m.SetModel(glm::scale(t, size));
    m.color = glm::vec4(1.0f);
    return m;
}

constexpr std::uint8_t kMinusX = 1, kPlusX = 2, kMinusY = 4, kPlusY = 8, kMinusZ = 16, kPlusZ = 32;

TEST(TouchingFacesTest, FindsTheFacesNeighboursCoverWhole) {
    struct Case {
        const char* name;
        std::vector<MeshInstance> bricks;
        std::vector<std::uint8_t> masks;
    };
    const glm::vec3 unit(1.0f);
    const Case cases[] = {
        {"side by side", {Brick({0, 0, 0}, unit), Brick({1, 0, 0}, unit)}, {kPlusX, kMinusX}},
        {"a hair apart", {Brick({0, 0, 0}, unit), Brick({1.01f, 0, 0}, unit)}, {0, 0}},
        {"stacked", {Brick({0, 0.5f, 0}, unit), Brick({0, 1.5f, 0}, unit)}, {kPlusY, kMinusY}},
        // Running bond: the upper brick rests on halves of two; its bottom is covered by
        // the two together, while each lower top is only half under it.
        {"running bond",
         {Brick({0, 0, 0}, {2, 1, 1}), Brick({2, 0, 0}, {2, 1, 1}), Brick({1, 1, 0}, {2, 1, 1})},
         {kPlusX, kMinusX, kMinusY}},
        // A smaller neighbour hides its own face, not the larger one it leans on.
        {"smaller neighbour", {Brick({0, 0, 0}, {1, 2, 2}), Brick({1, 0, 0}, unit)}, {0, kMinusX}},
        // A quarter turn: the turned brick's local -Z face is the one against the other.
        {"turned", {Brick({0, 0, 0}, unit), Brick({1, 0, 0}, unit, 90.0f)}, {kPlusX, kMinusZ}},
        {"half turned", {Brick({0, 0, 0}, unit), Brick({1, 0, 0}, unit, 180.0f)}, {kPlusX, kPlusX}},
        // An eighth turn is no axis-aligned box: neither hides nor is hidden.
        {"at an angle", {Brick({0, 0, 0}, unit), Brick({1.2f, 0, 0}, unit, 45.0f)}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> masks;
        TouchingFaces::Masks(c.bricks, masks);
        EXPECT_EQ(masks, c.masks);
    }
}

TEST(TouchingFacesTest, KnowsTheUnitBoxAndTheFaceOfEachOfItsTriangles) {
    const MeshData box = MeshBuilder::ForKind(engine::MeshKind::Box);
    ASSERT_TRUE(TouchingFaces::IsUnitBox(box));
    EXPECT_FALSE(TouchingFaces::IsUnitBox(MeshBuilder::ForKind(engine::MeshKind::Cylinder)));
    int perFace[6] = {};
    for (std::size_t t = 0; t + 2 < box.indices.size(); t += 3) {
        const int face = TouchingFaces::FaceOf(box.vertices[box.indices[t]].position,
                                               box.vertices[box.indices[t + 1]].position,
                                               box.vertices[box.indices[t + 2]].position);
        ASSERT_NE(face, TouchingFaces::kNone);
        ++perFace[face];
    }
    for (int n : perFace) {
        EXPECT_EQ(n, 2);
    }
}

} // namespace
} // namespace frontend
