#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/World.h"
#include "frontend/ParticlePool.h"
#include "frontend/RenderQueue.h"

#include <gtest/gtest.h>

namespace frontend {
namespace {

using Shape = engine::ParticleSystem::Shape;

engine::ParticleSystem& Effect(engine::World& world, Shape shape) {
    engine::GameObject& o = world.CreateObject("Effect");
    auto& ps = o.AddComponent<engine::ParticleSystem>();
    ps.shape = shape;
    ps.playWhileActive = true;
    return ps;
}

// A trail is left where its object has been: behind a mover, fading with age, and
// nothing piles up under an object that stands still. Hidden, it gives its ring back
// to the pool, and shown again it takes the same ring instead of a new one.
TEST(ParticlePoolTest, ATrailFollowsItsObjectAndReusesItsRing) {
    engine::World world;
    auto& ps = Effect(world, Shape::Trail);
    ps.count = 10;
    ps.duration = 0.5f;
    ps.size = 0.2f;
    ParticlePool pool;
    std::vector<ParticleInstance> out;
    for (int i = 0; i < 30; ++i) {
        ps.transform().SetPosition({0.1f * static_cast<float>(i), 1.0f, 0.0f}); // 6 units a second along +x
        world.Step(1.0f / 60.0f);
        out.clear();
        pool.Build(world, out);
    }
    ASSERT_GE(out.size(), 5u);
    EXPECT_LE(out.size(), 10u);
    const float head = ps.transform().Position().x;
    for (const ParticleInstance& p : out) {
        EXPECT_LE(p.positionSize.x, head + 1e-4f) << "behind the mover";
        EXPECT_GE(p.positionSize.x, head - 6.0f * 0.5f - 0.2f) << "no older than its life";
    }
    EXPECT_LT(out.front().color.a, out.back().color.a) << "older points have faded more";

    for (int i = 0; i < 60; ++i) { // standing still: the old points fade away
        world.Step(1.0f / 60.0f);
        out.clear();
        pool.Build(world, out);
    }
    EXPECT_LE(out.size(), 1u);

    EXPECT_EQ(pool.RingsInUse(), 1u);
    ps.gameObject().SetActive(false);
    out.clear();
    pool.Build(world, out);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(pool.RingsInUse(), 0u);
    ps.gameObject().SetActive(true);
    world.Step(1.0f / 60.0f);
    pool.Build(world, out);
    EXPECT_EQ(pool.RingsInUse(), 1u);
    EXPECT_EQ(pool.RingsMade(), 1u);
}

// Effects the game shows and hides: a burst plays from the moment its object is
// shown and again each time it is shown; a light stream (fire) rises; a glow is a
// halo on its object with its sparks around it.
TEST(ParticlePoolTest, ShownEffectsPlayFromWhenTheyAreShown) {
    engine::World world;
    auto& coins = Effect(world, Shape::Burst);
    coins.count = 12;
    coins.duration = 1.0f;
    auto& fire = Effect(world, Shape::Burst);
    fire.loop = true;
    fire.count = 14;
    fire.duration = 0.5f;
    fire.spread = 0.35f;
    fire.gravity = -1.6f;
    fire.transform().SetPosition({10.0f, 0.0f, 0.0f});
    auto& glow = Effect(world, Shape::Glow);
    glow.count = 5;
    glow.spread = 0.8f;
    glow.size = 0.5f;
    glow.transform().SetPosition({-10.0f, 2.0f, 0.0f});
    coins.gameObject().SetActive(false);
    for (int i = 0; i < 90; ++i) {
        world.Step(1.0f / 60.0f); // 1.5 s pass with the coins hidden
    }
    coins.gameObject().SetActive(true);
    ParticlePool pool;
    auto near = [](const std::vector<ParticleInstance>& ps, glm::vec3 at, float radius) {
        int n = 0;
        for (const ParticleInstance& p : ps) {
            n += glm::length(glm::vec3(p.positionSize) - at) <= radius ? 1 : 0;
        }
        return n;
    };
    std::vector<ParticleInstance> out;
    world.Step(0.1f);
    pool.Build(world, out);
    EXPECT_EQ(near(out, {0.0f, 0.0f, 0.0f}, 3.0f), 12) << "the burst starts when shown, not at load";
    EXPECT_EQ(near(out, {10.0f, 0.0f, 0.0f}, 3.0f), 14);
    EXPECT_EQ(near(out, {-10.0f, 2.0f, 0.0f}, 1.0f), 6) << "halo and five sparks";
    float fireTop = 0.0f;
    for (const ParticleInstance& p : out) {
        if (p.positionSize.x > 5.0f) {
            EXPECT_GE(p.positionSize.y, -1e-4f);
            fireTop = std::max(fireTop, p.positionSize.y);
        }
    }
    EXPECT_GT(fireTop, 0.2f) << "flames rise";

    for (int i = 0; i < 66; ++i) { // it began on the first frame drawn with it shown
        world.Step(1.0f / 60.0f);
    }
    out.clear();
    pool.Build(world, out);
    EXPECT_EQ(near(out, {0.0f, 0.0f, 0.0f}, 3.0f), 0) << "a burst is over after its duration";
    EXPECT_EQ(near(out, {10.0f, 0.0f, 0.0f}, 3.0f), 14) << "a stream goes on";
    coins.gameObject().SetActive(false);
    out.clear();
    pool.Build(world, out);
    coins.gameObject().SetActive(true);
    world.Step(0.1f);
    out.clear();
    pool.Build(world, out);
    EXPECT_EQ(near(out, {0.0f, 0.0f, 0.0f}, 3.0f), 12) << "shown again, it bursts again";
}

} // namespace
} // namespace frontend
