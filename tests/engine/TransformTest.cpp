/*
 * Checks the transform hierarchy with poses small enough to work out by hand. Local values pass
 * through the parent's scale, rotation and position in that order to give world values, and
 * setting a world position runs the same chain backwards. Rotations are compared as quaternions or
 * directions where several sets of angles could mean the same thing.
 */
#include <gtest/gtest.h>

#include "engine/World.h"

using namespace engine;

TEST(Transform, WorldAndLocalConversionsThroughAScaledRotatedParent) {
    World world;
    GameObject& parent = world.CreateObject("p");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale(glm::vec3(2.0f));
    GameObject& child = world.CreateObject("c", &parent);
    child.transform().SetLocalPosition({0, 0, 1});
    // The local (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0), then moved by the parent's
    // 10 to x = 12.
    glm::vec3 p = child.transform().Position();
    EXPECT_NEAR(p.x, 12.0f, 1e-4f); // forward of a 90-degree yaw is +X
    EXPECT_NEAR(p.z, 0.0f, 1e-4f);
    child.transform().SetPosition({10, 4, 0});
    // World height 4 divided by the parent's scale of 2; the yaw leaves y alone.
    EXPECT_NEAR(child.transform().LocalPosition().y, 2.0f, 1e-4f);

    // Re-parenting keeps the world pose.
    child.transform().SetParent(nullptr, true);
    EXPECT_NEAR(child.transform().Position().y, 4.0f, 1e-4f);
    // The yaw and the scale of 2 belonged to the old parent; the child now has to carry them
    // itself.
    EXPECT_NEAR(child.transform().EulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(child.transform().LocalScale().x, 2.0f, 1e-4f);
}

TEST(Transform, EulerRoundTripAndLookAt) {
    for (glm::vec3 e : {glm::vec3(10, 20, 30), glm::vec3(0, 270, 0), glm::vec3(45, 0, 350)}) {
        glm::vec3 back = Transform::ToEuler(Transform::FromEuler(e));
        glm::quat a = Transform::FromEuler(e);
        glm::quat b = Transform::FromEuler(back);
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f) << e.x << " " << e.y << " " << e.z;
    }
    World world;
    GameObject& o = world.CreateObject("o");
    o.transform().SetPosition({1, 0, 1});
    o.transform().LookAt({1, 0, -5});
    EXPECT_NEAR(o.transform().Forward().z, -1.0f, 1e-5f);
    EXPECT_NEAR(o.transform().EulerAngles().y, 180.0f, 1e-3f);
}

TEST(Transform, MovingAParentMovesCachedChildren) {
    World world;
    GameObject& root = world.CreateObject("root");
    GameObject& mid = world.CreateObject("mid", &root);
    GameObject& leaf = world.CreateObject("leaf", &mid);
    leaf.transform().SetLocalPosition({0, 1, 0});
    // Reading the position before the moves gives a cached value the chance to go stale, which the
    // next checks would reveal two levels down.
    EXPECT_NEAR(leaf.transform().Position().y, 1.0f, 1e-6f);
    root.transform().SetLocalPosition({0, 5, 0});
    EXPECT_NEAR(leaf.transform().Position().y, 6.0f, 1e-6f);
    mid.transform().SetLocalPosition({0, 1, 0});
    EXPECT_NEAR(leaf.transform().Position().y, 7.0f, 1e-6f);
}
