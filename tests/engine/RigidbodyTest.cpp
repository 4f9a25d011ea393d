/*
 * Drops a crate onto a flat floor and checks falling, landing, resting and copying. A shared setup
 * builds the world, and a driver advances it by a fixed number of frames or until a condition
 * holds within a frame limit. A small behaviour on the crate counts collision callbacks, which
 * lets the tests tell a first landing from repeated ones. The expected resting height is half the
 * crate's default size of one unit.
 */
#include <gtest/gtest.h>

#include "engine/BoxCollider.h"
#include "engine/Collision.h"
#include "engine/Rigidbody.h"
#include "engine/TestDriver.h"

using namespace engine;

namespace {
// Keeps a copy of the last collision, so its data can be read after the callback has returned.
struct Landing : Behaviour {
    int hits = 0;
    Collision last;
    void OnCollisionEnter(const Collision& c) override {
        ++hits;
        last = c;
    }
};

// The order of the members matters: the driver and both objects need the world, and the two
// component references need the crate, so each must be declared after what it uses.
struct Site {
    World world;
    TestDriver driver{world};
    GameObject& ground = world.CreateObject("Ground");
    GameObject& crate = world.CreateObject("Crate");
    Landing& landing = crate.AddComponent<Landing>();
    Rigidbody& body = crate.AddComponent<Rigidbody>();

    Site() {
        auto& floor = ground.AddComponent<BoxCollider>();
        // With no thickness at all, the floor gives a falling body no depth in which an overlap
        // could be noticed.
        floor.size = {20, 0.0f, 20}; // a flat plane at y = 0
        crate.AddComponent<BoxCollider>();
        // Off centre in x and z, so sideways drift or a jump to the origin would show.
        crate.transform().SetPosition({1, 10, 2});
    }
};
} // namespace

TEST(Rigidbody, FallsReportsItsFirstCollisionOnceAndRests) {
    Site s;
    s.driver.StepFrames(5);
    EXPECT_LT(s.crate.transform().Position().y, 10.0f);
    EXPECT_FALSE(s.body.IsResting());
    ASSERT_TRUE(s.driver.RunUntil([&] { return s.body.IsResting(); }, 600));
    // Sixty more frames at rest would reveal a collision that is reported again or a crate that
    // creeps.
    s.driver.StepFrames(60);
    EXPECT_EQ(s.landing.hits, 1);
    EXPECT_EQ(s.landing.last.other, &s.ground);
    EXPECT_NEAR(s.landing.last.point.y, 0.0f, 1e-3f);
    glm::vec3 p = s.crate.transform().Position();
    EXPECT_NEAR(p.y, 0.5f, 0.01f) << "rests on the plane, half its height above it";
    EXPECT_NEAR(p.x, 1.0f, 1e-4f);
    EXPECT_EQ(s.body.velocity, glm::vec3(0.0f));
}

TEST(Rigidbody, ReactivationDropsItAgain) {
    Site s;
    ASSERT_TRUE(s.driver.RunUntil([&] { return s.landing.hits == 1; }, 600));
    // Moving the crate while it is inactive and then activating it must clear the resting state,
    // or it would hang at height 5.
    s.crate.SetActive(false);
    s.crate.transform().SetPosition({0, 5, 0});
    s.crate.SetActive(true);
    EXPECT_FALSE(s.body.IsResting());
    // The counter runs on from the first landing, so the second one makes it 2.
    ASSERT_TRUE(s.driver.RunUntil([&] { return s.landing.hits == 2; }, 600));
    EXPECT_NEAR(s.crate.transform().Position().y, 0.5f, 0.01f);
}

TEST(Rigidbody, KinematicAndGravityFreeBodiesStayPut) {
    Site s;
    s.body.isKinematic = true;
    s.driver.StepFrames(30);
    // Compared exactly, because a kinematic body must not move at all.
    EXPECT_EQ(s.crate.transform().Position().y, 10.0f);
    s.body.isKinematic = false;
    s.body.useGravity = false;
    // With gravity off, only this velocity moves the crate, over the 9.5 units between its
    // underside and the floor.
    s.body.velocity = {0, -20, 0};
    ASSERT_TRUE(s.driver.RunUntil([&] { return s.landing.hits == 1; }, 120))
        << "a fast body does not pass through a flat floor";
    EXPECT_NEAR(s.crate.transform().Position().y, 0.5f, 0.01f);
}

TEST(Rigidbody, CopiesFallOnTheirOwn) {
    Site s;
    GameObject& templ = s.world.CreateTemplate("CrateTemplate");
    templ.AddComponent<BoxCollider>();
    templ.AddComponent<Rigidbody>();
    s.driver.StepFrames(1); // the live crate is now falling
    // The quaternion takes w first, so (1, 0, 0, 0) means no rotation.
    GameObject& a = s.world.Instantiate(templ, glm::vec3(5, 3, 0), glm::quat(1, 0, 0, 0));
    // Copied from a crate in mid-fall, whereas the other copy comes from a template. The three
    // crates stand at x = 1, 5 and -5, far enough apart for each to reach the floor, and one
    // resting on another would end near 1.5.
    GameObject& b = s.world.Instantiate(s.crate, glm::vec3(-5, 6, 0), glm::quat(1, 0, 0, 0));
    ASSERT_TRUE(s.driver.RunUntil(
        [&] { return a.GetComponent<Rigidbody>()->IsResting() && b.GetComponent<Rigidbody>()->IsResting(); },
        600));
    EXPECT_NEAR(a.transform().Position().y, 0.5f, 0.01f);
    EXPECT_NEAR(b.transform().Position().y, 0.5f, 0.01f) << "the crates do not land on each other";
}
