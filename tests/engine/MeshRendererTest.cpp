#include "engine/MeshRenderer.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// A model's id stays its name's wherever it is asked for: the landmark readers, the
// crew and the frontend each register the names they use, in whatever order they run.
TEST(MeshRendererTest, AModelNameKeepsOneIdAfterThePrimitives) {
    const std::size_t before = engine::MeshKindCount();
    const engine::MeshKind teapot = engine::RegisterMesh("test-teapot");
    EXPECT_GE(static_cast<std::size_t>(teapot), static_cast<std::size_t>(engine::MeshKind::Quad) + 1);
    EXPECT_EQ(engine::RegisterMesh("test-teapot"), teapot);
    EXPECT_EQ(engine::MeshKindCount(), before + 1);
    EXPECT_STREQ(engine::MeshKindName(teapot), "test-teapot");

    engine::MeshKind parsed = engine::MeshKind::Box;
    ASSERT_TRUE(engine::ParseMeshKind("test-teapot", parsed));
    EXPECT_EQ(parsed, teapot);
    ASSERT_TRUE(engine::ParseMeshKind("cone", parsed));
    EXPECT_EQ(parsed, engine::MeshKind::Cone);
    // A primitive's name is not a new model.
    EXPECT_EQ(engine::RegisterMesh("sphere"), engine::MeshKind::Sphere);
    EXPECT_FALSE(engine::ParseMeshKind("test-never-registered", parsed));
    EXPECT_EQ(parsed, engine::MeshKind::Cone) << "an unknown name leaves the value alone";
}

} // namespace
