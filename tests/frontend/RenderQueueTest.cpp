/*
 * Tests how a RenderQueue turns a world into lists to draw: batches of mesh instances, blob
 * shadows, particles and texts. The tests share one pattern: fill a small world with objects, call
 * Build, and read the lists back. The queue shows the world as it was at the last Build, so a test
 * that changes a component, steps time or sets the quality builds again before it looks. No window
 * is opened; the expectations are on the gathered data, not on pixels.
 */
#include "frontend/RenderQueue.h"

#include "engine/Animator.h"
#include "engine/AnimatorParams.h"
#include "engine/Light.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/TextMesh.h"
#include "engine/World.h"

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

namespace frontend {
namespace {

// The returned reference lets a test go on to change the renderer or reach its object. An alpha
// below 1 is what puts the instance into a transparent batch.
engine::MeshRenderer& Add(engine::World& world, engine::MeshKind mesh, const char* material,
                          float alpha = 1.0f, engine::GameObject* parent = nullptr) {
    auto& r = world.CreateObject("o", parent).AddComponent<engine::MeshRenderer>();
    r.mesh = mesh;
    r.material = material;
    r.color.a = alpha;
    return r;
}

// A batch without instances counts as absent, so a null result means nothing of that kind would be
// drawn. The pointer leads into the queue's own batches: look it up again after each Build.
const MeshBatch* Find(const RenderQueue& q, engine::MeshKind mesh, const std::string& material,
                      bool transparent) {
    for (const auto& b : q.Batches()) {
        if (b.mesh == mesh && b.material == material && b.transparent == transparent &&
            !b.instances.empty()) {
            return &b;
        }
    }
    return nullptr;
}

// The blob under a worker is as dark as the scene's light lets shadows be.
TEST(RenderQueueTest, ShadowsFollowTheLightsShadowStrength) {
    engine::World world;
    Add(world, engine::MeshKind::Worker, "worker");
    auto& light = world.CreateObject("Directional light").AddComponent<engine::Light>();
    RenderQueue q;
    q.Build(world);
    ASSERT_EQ(q.Shadows().size(), 1u);
    // Kept as a plain number because the next Build replaces the shadow list. It is the darkness
    // at the light's default strength, the base for the half-strength check.
    const float dark = q.Shadows()[0].color.a;
    EXPECT_GT(dark, 0.0f);
    EXPECT_EQ(glm::vec3(q.Shadows()[0].color), glm::vec3(0.0f)) << "black, so any blending order will do";
    light.shadowStrength = 0.5f;
    q.Build(world);
    ASSERT_EQ(q.Shadows().size(), 1u);
    EXPECT_NEAR(q.Shadows()[0].color.a, dark * 0.5f, 1e-5f);
}

TEST(RenderQueueTest, GroupsByMeshAndMaterialAndLeavesOutHiddenObjects) {
    engine::World world;
    for (int i = 0; i < 5; ++i) {
        Add(world, engine::MeshKind::Box, "brick");
    }
    Add(world, engine::MeshKind::Box, "wood");
    Add(world, engine::MeshKind::Sphere, "brick");
    Add(world, engine::MeshKind::Box, "brick", 0.5f); // glass-like: drawn after the opaque ones
    // Switched off by its own flag while its object stays active; the child of the hidden parent
    // below covers the other way to be left out.
    Add(world, engine::MeshKind::Box, "brick").enabled = false;
    auto& parent = world.CreateObject("Hidden parent");
    Add(world, engine::MeshKind::Box, "brick", 1.0f, &parent);
    parent.SetActive(false);

    RenderQueue q;
    q.Build(world);
    ASSERT_NE(Find(q, engine::MeshKind::Box, "brick", false), nullptr);
    EXPECT_EQ(Find(q, engine::MeshKind::Box, "brick", false)->instances.size(), 5u);
    EXPECT_EQ(Find(q, engine::MeshKind::Box, "wood", false)->instances.size(), 1u);
    EXPECT_EQ(Find(q, engine::MeshKind::Sphere, "brick", false)->instances.size(), 1u);
    EXPECT_EQ(Find(q, engine::MeshKind::Box, "brick", true)->instances.size(), 1u);
    // Five opaque brick boxes, one wood box, one brick sphere and one transparent box make 8. The
    // disabled renderer and the hidden child are not counted.
    EXPECT_EQ(q.InstanceCount(), 8u);

    parent.SetActive(true);
    q.Build(world);
    EXPECT_EQ(q.InstanceCount(), 9u) << "rebuilt each frame from what is active now";
}

TEST(RenderQueueTest, InstanceCarriesWorldMatrixColourAndEmission) {
    engine::World world;
    auto& parent = world.CreateObject("Building");
    parent.transform().SetPosition({10.0f, 0.0f, 0.0f});
    auto& r = Add(world, engine::MeshKind::Box, "gold", 1.0f, &parent);
    r.transform().SetLocalPosition({0.0f, 2.0f, 0.0f});
    r.color = {1.0f, 0.8f, 0.2f, 1.0f};
    r.emission = 0.7f;
    RenderQueue q;
    q.Build(world);
    const auto& inst = Find(q, engine::MeshKind::Box, "gold", false)->instances.at(0);
    // The parent's (10, 0, 0) plus the local (0, 2, 0): the matrix must be the world one, not the
    // local one.
    EXPECT_EQ(inst.Position(), glm::vec3(10.0f, 2.0f, 0.0f));
    EXPECT_EQ(inst.color, r.color);
    EXPECT_FLOAT_EQ(inst.params.x, 0.7f);
}

TEST(RenderQueueTest, WorkersWalkAtTheAnimatorSpeedAndCarryWithWalkWithObject) {
    engine::World world;
    auto& r = Add(world, engine::MeshKind::Worker, "worker");
    auto& a = r.gameObject().AddComponent<engine::Animator>();
    RenderQueue q;
    // Each call rebuilds the queue and returns a copy, so values from before and after a change
    // can be compared. In params, y is the walk phase, z is 1 when walking and w is 1 when
    // carrying.
    auto params = [&] {
        q.Build(world);
        return Find(q, engine::MeshKind::Worker, "worker", false)->instances.at(0).params;
    };
    EXPECT_EQ(params().z, 0.0f) << "standing still without a walk parameter";

    a.SetBool(engine::AnimatorParams::SimpleWalk, true);
    EXPECT_EQ(params().z, 1.0f);
    EXPECT_EQ(params().w, 0.0f);
    // Cleared first, so that the carrying flag is seen to come from WalkWithObject alone.
    a.SetBool(engine::AnimatorParams::SimpleWalk, false);
    a.SetBool(engine::AnimatorParams::WalkWithObject, true);
    EXPECT_EQ(params().w, 1.0f);

    // The phase advances twice as fast at speed 2 (boost factor 2), and a
    // change of speed does not make the legs jump.
    a.SetFloat(engine::AnimatorParams::WalkRate, 0.1f);
    auto advance = [&](int frames) {
        float p0 = params().y;
        for (int i = 0; i < frames; ++i) {
            world.Step(1.0f / 60.0f);
        }
        // Phases wrap at a full cycle; each figure starts at its own point of it.
        float d = params().y - p0;
        // A phase going from 6.0 to 0.3 gives -5.7, and adding a full cycle (about 6.283) gives
        // the true advance of 0.583. This holds only while the steps cover less than one cycle, so
        // keep the frame counts small.
        return d < 0.0f ? d + glm::two_pi<float>() : d;
    };
    float normal = advance(30);
    a.speed = 2.0f;
    // With no frame stepped, two builds at the same world time must give the same phase: time
    // moves the legs, not the number of builds.
    EXPECT_NEAR(advance(0), 0.0f, 1e-5f);
    float doubled = advance(30);
    EXPECT_GT(normal, 0.0f);
    EXPECT_NEAR(doubled, 2.0f * normal, 1e-3f);
}

TEST(RenderQueueTest, ParticlesLiveForTheirDurationAndTextsNeedText) {
    engine::World world;
    auto& ps = world.CreateObject("Burst").AddComponent<engine::ParticleSystem>();
    ps.count = 10;
    ps.duration = 0.5f;
    auto& text = world.CreateObject("Label").AddComponent<engine::TextMesh>();
    RenderQueue q;
    q.Build(world);
    EXPECT_TRUE(q.Particles().empty()) << "not playing";
    EXPECT_TRUE(q.Texts().empty()) << "empty text";

    ps.Play(world.time().time);
    text.text = "+$5";
    world.Step(0.1f);
    q.Build(world);
    EXPECT_EQ(q.Particles().size(), 10u);
    ASSERT_EQ(q.Texts().size(), 1u);
    EXPECT_EQ(q.Texts()[0].text, "+$5");

    // Another 0.5 s on top of the 0.1 s above puts the burst at 0.6 s, past its duration of 0.5 s.
    for (int i = 0; i < 30; ++i) {
        world.Step(1.0f / 60.0f);
    }
    q.Build(world);
    EXPECT_TRUE(q.Particles().empty()) << "a burst ends after its duration";
    // Set without a new Play: the same start time serves, and looping alone brings the particles
    // back.
    ps.loop = true;
    q.Build(world);
    EXPECT_EQ(q.Particles().size(), 10u) << "a looping stream keeps going";
}

TEST(RenderQueueTest, LowerQualityDrawsFewerParticlesAndNoBlobShadowsAtTheBottom) {
    engine::World world;
    auto& ps = world.CreateObject("Burst").AddComponent<engine::ParticleSystem>();
    ps.count = 10;
    // Looping keeps all ten particles alive, so only the quality level can change their number.
    ps.loop = true;
    ps.Play(world.time().time);
    Add(world, engine::MeshKind::Worker, "worker");
    world.Step(0.1f);
    RenderQueue q;
    const auto shadows = [&q] { return q.Shadows().size(); };
    const struct {
        int level;
        std::size_t particles;
        bool shadowed;
    } cases[] = {{5, 10, true}, {4, 8, true}, {2, 4, true}, {1, 2, false}, {0, 0, false}};
    // The expected particles are count * level / 5: level 4 gives 10 * 4 / 5 = 8 and level 1 gives
    // 2. The world stands still between cases, and the level is set before Build because that is
    // where it takes effect.
    for (const auto& c : cases) {
        q.SetQuality(c.level);
        q.Build(world);
        EXPECT_EQ(q.Particles().size(), c.particles) << "level " << c.level;
        EXPECT_EQ(shadows() > 0, c.shadowed) << "level " << c.level;
    }
}

} // namespace
} // namespace frontend
