/*
 * Casts rays into small worlds and checks which collider is reported and where. Each test builds
 * its own world, places colliders through their objects' transforms and then queries the physics
 * belonging to that world. The expected numbers follow from a default box one unit wide, so its
 * faces lie half a unit from its centre. Later changes to a collider, such as activation or
 * destruction, are tested by casting the same ray again.
 */
#include <gtest/gtest.h>

#include "engine/BoxCollider.h"
#include "engine/Physics.h"
#include "engine/SphereCollider.h"
#include "engine/World.h"

using namespace engine;

namespace {
// The size is left at its default, so a box placed at height y has its top at y + 0.5. The
// returned reference leads back to the object and its transform.
BoxCollider& Box(World& world, const std::string& name, const glm::vec3& pos, int layer = 0) {
    GameObject& o = world.CreateObject(name);
    o.SetLayer(layer);
    o.transform().SetPosition(pos);
    return o.AddComponent<BoxCollider>();
}

// Starts at height 10 and points straight down, so distance and height of a hit add up to 10.
const Ray kDown{{0, 10, 0}, {0, -1, 0}};
} // namespace

TEST(PhysicsRaycast, NearestHitOnTheMaskWins) {
    World world;
    // The highest box is neither first nor last to be created, so a result that followed creation
    // order would fail.
    Box(world, "Low", {0, 0, 0}, 3);
    Box(world, "High", {0, 4, 0}, 5);
    Box(world, "Middle", {0, 2, 0}, 3);
    Physics& physics = Physics::Of(world);

    auto any = physics.Raycast(kDown);
    ASSERT_TRUE(any);
    EXPECT_EQ(any->gameObject->Name(), "High");
    // The top of High is at 4 + 0.5 = 4.5, and 10 - 4.5 = 5.5.
    EXPECT_NEAR(any->distance, 5.5f, 1e-4f);
    EXPECT_NEAR(any->point.y, 4.5f, 1e-4f);

    auto layer3 = physics.Raycast(kDown, 100.0f, Physics::LayerBit(3));
    ASSERT_TRUE(layer3);
    EXPECT_EQ(layer3->gameObject->Name(), "Middle") << "layer 5 is not in the mask";

    EXPECT_FALSE(physics.Raycast(kDown, 100.0f, Physics::LayerBit(4)));
    // The nearest surface is 5.5 away, just past the limit of 5.
    EXPECT_FALSE(physics.Raycast(kDown, 5.0f)) << "beyond maxDistance";
}

TEST(PhysicsRaycast, DisabledInactiveAndTriggerCollidersAreSkipped) {
    World world;
    Box(world, "Floor", {0, 0, 0});
    BoxCollider& disabled = Box(world, "Disabled", {0, 2, 0});
    BoxCollider& inactive = Box(world, "Inactive", {0, 4, 0});
    BoxCollider& trigger = Box(world, "Trigger", {0, 6, 0});
    // The three boxes above Floor are each excluded in a different way: by the component's own
    // switch, by its object's active state and by the trigger flag. Each would be hit before Floor
    // if its rule failed.
    disabled.SetEnabled(false);
    inactive.gameObject().SetActive(false);
    trigger.isTrigger = true;
    Physics& physics = Physics::Of(world);

    auto hit = physics.Raycast(kDown);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->Name(), "Floor");
    // Trigger is the highest box, so once triggers count it is also the nearest hit.
    auto withTriggers = physics.Raycast(kDown, 100.0f, Physics::kAllLayers, QueryTriggers::Collide);
    ASSERT_TRUE(withTriggers);
    EXPECT_EQ(withTriggers->collider, &trigger);

    inactive.gameObject().SetActive(true);
    EXPECT_EQ(physics.Raycast(kDown)->gameObject->Name(), "Inactive");
    // The ray is cast only after one world step following the destroy. Floor is next in line
    // because the box between them is still disabled.
    world.Destroy(inactive.gameObject());
    world.Step(0.016f);
    EXPECT_EQ(physics.Raycast(kDown)->gameObject->Name(), "Floor");
}

TEST(PhysicsRaycast, BoxesTurnAndScaleWithTheirTransform) {
    World world;
    // A long thin plank along x, turned 90 degrees about y so it runs along z.
    BoxCollider& plank = Box(world, "Plank", {0, 0, 0});
    plank.size = {10, 1, 1};
    plank.transform().SetEulerAngles({0, 90, 0});
    Physics& physics = Physics::Of(world);
    // Turned, the plank reaches from z = -5 to 5 but only from x = -0.5 to 0.5, so a ray at z = 4
    // meets it and one at x = 4 passes by.
    EXPECT_TRUE(physics.Raycast({{0, 10, 4}, {0, -1, 0}})) << "along z after turning";
    EXPECT_FALSE(physics.Raycast({{4, 10, 0}, {0, -1, 0}})) << "no longer along x";

    // Scale of a parent reaches the child's box; the centre offset is in local units.
    GameObject& parent = world.CreateObject("Parent");
    // Twenty units away from the plank, so the ray below can meet only the child's box.
    parent.transform().SetPosition({20, 0, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    GameObject& child = world.CreateObject("Child", &parent);
    auto& box = child.AddComponent<BoxCollider>();
    box.center = {0, 1, 0};
    auto hit = physics.Raycast({{20, 10, 0}, {0, -1, 0}});
    ASSERT_TRUE(hit);
    // The parent's scale applies to offset and size alike: (1 + 0.5) * 2 = 3.
    EXPECT_NEAR(hit->point.y, 3.0f, 1e-4f) << "centre (0,1,0) and half height 0.5, doubled";

    // A sphere, and a ray that starts inside a box does not hit it.
    GameObject& ball = world.CreateObject("Ball");
    ball.transform().SetPosition({-20, 0, 0});
    ball.AddComponent<SphereCollider>().radius = 2.0f;
    auto ballHit = physics.Raycast({{-20, 0, 10}, {0, 0, -1}});
    ASSERT_TRUE(ballHit);
    // The ray starts 10 from the centre and the radius is 2, which leaves 8.
    EXPECT_NEAR(ballHit->distance, 8.0f, 1e-4f);
    // Starts at the centre of the plank, with nothing else below it.
    EXPECT_FALSE(physics.Raycast({{0, 0, 0}, {0, -1, 0}}));
}
