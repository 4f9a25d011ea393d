#include "frontend/BakedBatch.h"

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Light.h"
#include "engine/MeshRenderer.h"
#include "engine/World.h"
#include "frontend/GlWindow.h"
#include "frontend/MeshBuilder.h"
#include "frontend/SceneRenderer.h"
#include "frontend/Screenshot.h"

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace frontend {
namespace {

// The scale applies first and the translation second, so the position is not scaled. The emission
// travels in params.x.
MeshInstance Placed(const glm::vec3& position, const glm::vec3& scale, const glm::vec4& color,
                    float emission = 0.0f) {
    MeshInstance m;
    m.SetModel(glm::scale(glm::translate(glm::mat4(1.0f), position), scale));
    m.color = color;
    m.params.x = emission;
    return m;
}

TEST(BakedBatchTest, BakesEachCopyIntoWorldSpaceWithTheColoursTheShaderWouldPick) {
    MeshData mesh;
    // The kTint colour marks a vertex that takes the colour of its instance; other colours stay
    // with the mesh.
    mesh.vertices.push_back({{0.5f, 0.0f, 0.0f}, {}, MeshBuilder::kTint});
    mesh.vertices.push_back({{0.0f, 1.0f, -1.0f}, {}, {0.2f, 0.3f, 0.4f, 0.5f}}); // a fixed part
    std::vector<MeshInstance> instances{Placed({1, 2, 3}, {2, 2, 2}, {0.9f, 0.1f, 0.1f, 1.0f}, 0.5f),
                                        Placed({-4, 0, 0}, {1, 3, 1}, {0.1f, 0.8f, 0.2f, 0.75f})};
    std::vector<BakedBatch::Vertex> out;
    // Output goes instance by instance, with the vertices in mesh order: two copies of two
    // vertices give the four entries below.
    BakedBatch::Bake(mesh, instances, out);
    ASSERT_EQ(out.size(), 4u);
    struct Expected {
        glm::vec3 position;
        glm::vec4 color;
        float emission;
    };
    // First entry: (0.5, 0, 0) * 2 + (1, 2, 3) = (2, 2, 3), with the instance colour. A fixed part
    // keeps its own red, green and blue, but its alpha is multiplied by that of the instance,
    // which gives 0.5 * 0.75 = 0.375 in the last entry.
    const Expected expected[] = {{{2, 2, 3}, {0.9f, 0.1f, 0.1f, 1.0f}, 0.5f},
                                 {{1, 4, 1}, {0.2f, 0.3f, 0.4f, 0.5f}, 0.5f},
                                 {{-3.5f, 0, 0}, {0.1f, 0.8f, 0.2f, 0.75f}, 0.0f},
                                 {{-4, 3, -1}, {0.2f, 0.3f, 0.4f, 0.375f}, 0.0f}};
    for (std::size_t i = 0; i < out.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(glm::length(out[i].position - expected[i].position), 1e-5f);
        EXPECT_LT(glm::length(out[i].color - expected[i].color), 1e-6f);
        EXPECT_FLOAT_EQ(out[i].emission, expected[i].emission);
    }
}

TEST(BakedBatchTest, KeepsOnlyTheFacesTurnedTowardsTheEye) {
    MeshData box = MeshBuilder::ForKind(engine::MeshKind::Box);
    std::vector<BakedBatch::Vertex> vertices;
    BakedBatch::Bake(
        box, {Placed({0, 0, 0}, {1, 1, 1}, {1, 1, 1, 1}), Placed({10, 0, 0}, {1, 1, 1}, {1, 1, 1, 1})},
        vertices);
    struct Case {
        glm::vec3 eye;
        std::size_t triangles; // over both boxes
    };
    // Faces of the two boxes (two triangles each) whose outward side holds the eye.
    const Case cases[] = {
        {{0, 0, -20}, 6},   // the first box's front; the second's front and near side
        {{5, 0, -20}, 8},   // between them: both fronts and the sides turned to the middle
        {{5, 20, -20}, 12}, // from above too: three faces each
        {{5, 20, 0}, 8},    // level with the fronts: tops and inner sides
        {{0, 0, 0.2f}, 2},  // inside the first box: nothing of it, the near side of the other
    };
    std::vector<std::uint32_t> indices;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "eye " << c.eye.x << " " << c.eye.y << " " << c.eye.z);
        BakedBatch::FacingTriangles(box, vertices, c.eye, indices);
        ASSERT_EQ(indices.size() % 3, 0u);
        EXPECT_EQ(indices.size() / 3, c.triangles);
        for (std::size_t t = 0; t < indices.size(); t += 3) {
            glm::vec3 a = vertices[indices[t]].position, b = vertices[indices[t + 1]].position,
                      d = vertices[indices[t + 2]].position;
            EXPECT_GT(glm::dot(glm::cross(b - a, d - a), c.eye - a), 0.0f);
        }
    }
}

TEST(BakedBatchTest, MeshesCarryNoZeroAreaTriangles) {
    for (auto kind :
         {engine::MeshKind::Box, engine::MeshKind::Cylinder, engine::MeshKind::Cone, engine::MeshKind::Sphere,
          frontend::GameModels::Get().worker, frontend::GameModels::Get().car}) {
        MeshData mesh = MeshBuilder::ForKind(kind);
        SCOPED_TRACE(static_cast<int>(kind));
        ASSERT_FALSE(mesh.indices.empty());
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            glm::vec3 a = mesh.vertices[mesh.indices[t]].position,
                      b = mesh.vertices[mesh.indices[t + 1]].position,
                      c = mesh.vertices[mesh.indices[t + 2]].position;
            EXPECT_GT(glm::length(glm::cross(b - a, c - a)), 0.0f) << "triangle " << t / 3;
        }
    }
    // 12 sides, each a side quad and a triangle on either cap.
    EXPECT_EQ(MeshBuilder::ForKind(engine::MeshKind::Cylinder).indices.size() / 3, 12u * 4u);
    EXPECT_EQ(MeshBuilder::ForKind(engine::MeshKind::Box).indices.size() / 3, 12u);
}

// The figures drawn from afar are cheaper but walk and carry as the near one does:
// the same swinging limbs, the same height, only the head and helmet coarser.
TEST(BakedBatchTest, TheFartherWorkersHaveFewerFacesAndTheSameLimbs) {
    const MeshData near = MeshBuilder::ForKind(frontend::GameModels::Get().worker);
    const MeshData far = MeshBuilder::FarWorker();
    const MeshData tiny = MeshBuilder::TinyWorker();
    EXPECT_LT(far.indices.size() * 10, near.indices.size() * 8) << "at least a fifth fewer triangles";
    EXPECT_LT(far.vertices.size(), near.vertices.size());
    EXPECT_LT(tiny.indices.size() * 10, far.indices.size() * 8) << "a fifth fewer again";
    EXPECT_LT(tiny.vertices.size(), far.vertices.size());
    auto limbs = [](const MeshData& m) {
        std::vector<std::array<float, 6>> out;
        float top = 0.0f;
        for (const MeshVertex& v : m.vertices) {
            top = std::max(top, v.position.y);
            if (v.swing != 0.0f) {
                out.push_back({v.position.x, v.position.y, v.position.z, v.swing, v.pivotY, v.arm});
            }
        }
        std::sort(out.begin(), out.end());
        return std::pair{out, top};
    };
    EXPECT_EQ(limbs(far), limbs(near));
    EXPECT_EQ(limbs(tiny), limbs(near));
}

// Blob shadows are flat discs: one triangle per side, nothing under or around them.
TEST(BakedBatchTest, AShadowDiscIsOneFlatFan) {
    const MeshData disc = MeshBuilder().Disc(glm::vec3(0.0f), 0.5f, 12).Take();
    EXPECT_EQ(disc.indices.size() / 3, 12u);
    for (const MeshVertex& v : disc.vertices) {
        EXPECT_EQ(v.position.y, 0.0f);
        EXPECT_LE(glm::length(v.position), 0.5f + 1e-5f);
    }
    for (std::size_t t = 0; t + 2 < disc.indices.size(); t += 3) {
        glm::vec3 a = disc.vertices[disc.indices[t]].position,
                  b = disc.vertices[disc.indices[t + 1]].position,
                  c = disc.vertices[disc.indices[t + 2]].position;
        EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f) << "faces up, so the camera above sees it";
    }
}

// Opens a small hidden window and skips the test where none can be had. The window is declared
// before the renderer, so it is destroyed after it and the renderer can still release its GL
// objects.
class BakedDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        WindowOptions options;
        options.hidden = true;
        options.vsync = false;
        options.width = 180;
        options.height = 320;
        if (!window.Open(options)) {
            GTEST_SKIP() << "no window here: " << window.Error();
        }
        ASSERT_TRUE(renderer.Init()) << renderer.Error();
        // The drawable may have more pixels than were asked for on a dense display, so the tests
        // work with this size and not with 180 by 320.
        size = window.DrawableSize();
    }
    // The capture has to come before Swap, because the contents of the back buffer are undefined
    // after it.
    Pixels Draw(const RenderQueue& queue) {
        renderer.Render(world, queue, size);
        Pixels p = Screenshot::Capture(size);
        window.Swap();
        return p;
    }

    GlWindow window;
    engine::World world;
    SceneRenderer renderer;
    glm::ivec2 size{0};
};

// Baking moves the instance work from the shader to the CPU; the picture must
// not change: bricks with and without emission and a car's fixed-colour parts
// among walking figures and their see-through shadows, against drawing each
// object on its own.
TEST_F(BakedDrawing, LooksLikeDrawingEachObjectOnItsOwn) {
    auto& cameraObject = world.CreateObject("Main Camera");
    cameraObject.transform().SetPosition({0.0f, 1.6f, -4.0f});
    cameraObject.transform().LookAt({0.0f, 0.7f, 0.0f});
    cameraObject.AddComponent<engine::Camera>();
    world.CreateObject("Sun").AddComponent<engine::Light>().transform().SetEulerAngles({50.0f, 30.0f, 0.0f});
    for (int i = 0; i < 4; ++i) {
        auto& w = world.CreateObject("Worker");
        w.transform().SetPosition({-1.5f + static_cast<float>(i), 0.0f, 0.0f});
        w.transform().SetEulerAngles({0.0f, 40.0f * static_cast<float>(i), 0.0f});
        auto& r = w.AddComponent<engine::MeshRenderer>();
        r.mesh = frontend::GameModels::Get().worker;
        r.material = "worker";
        r.color = {0.9f, 0.1f, 0.8f, 1.0f};
        auto& animator = w.AddComponent<engine::Animator>();
        animator.SetBool(i % 2 == 0 ? frontend::GameModels::walkWithObject : frontend::GameModels::simpleWalk,
                         i != 3);
    }
    for (int i = 0; i < 6; ++i) {
        auto& brick = world.CreateObject("Brick");
        brick.transform().SetPosition({-1.25f + 0.5f * static_cast<float>(i), 0.12f, 1.0f});
        brick.transform().SetLocalScale({0.45f, 0.24f, 0.3f});
        auto& r = brick.AddComponent<engine::MeshRenderer>();
        r.material = "brick";
        r.color = {0.7f, 0.35f, 0.25f, 1.0f};
        r.emission = i == 2 ? 0.5f : 0.0f;
    }
    // A wall laid edge to edge in running bond, every other brick turned a quarter
    // (its size swapped to match), and a pier across its end: the baked copy leaves out
    // the faces pressed together, which must not open a gap anywhere.
    for (int course = 0; course < 3; ++course) {
        for (int i = 0; i < 6; ++i) {
            auto& brick = world.CreateObject("Wall");
            const float shift = course % 2 == 0 ? 0.0f : 0.2f;
            brick.transform().SetPosition({-1.4f + shift + 0.4f * static_cast<float>(i),
                                           0.1f + 0.2f * static_cast<float>(course), 2.0f});
            const bool turned = (i + course) % 2 == 1;
            brick.transform().SetEulerAngles({0.0f, turned ? 90.0f : 0.0f, 0.0f});
            brick.transform().SetLocalScale(turned ? glm::vec3(0.3f, 0.2f, 0.4f)
                                                   : glm::vec3(0.4f, 0.2f, 0.3f));
            auto& r = brick.AddComponent<engine::MeshRenderer>();
            r.material = "wall";
            r.color = {0.55f, 0.6f, 0.75f, 1.0f};
        }
    }
    auto& pier = world.CreateObject("Pier");
    pier.transform().SetPosition({1.2f + 0.15f, 0.3f, 2.0f - 0.15f - 0.15f});
    pier.transform().SetLocalScale({0.3f, 0.6f, 0.3f});
    auto& pierLook = pier.AddComponent<engine::MeshRenderer>();
    pierLook.material = "wall";
    pierLook.color = {0.55f, 0.6f, 0.75f, 1.0f};
    auto& car = world.CreateObject("Car");
    car.transform().SetPosition({2.5f, 0.0f, 3.0f});
    car.AddComponent<engine::MeshRenderer>().mesh = frontend::GameModels::Get().car;

    RenderQueue queue;
    for (int frame = 0; frame < 5; ++frame) {
        world.Step(1.0f / 60.0f); // some way into the walk
        queue.Build(world);
    }
    renderer.SetInstancing(true);
    Pixels baked = Draw(queue);
    renderer.SetInstancing(false);
    Pixels single = Draw(queue);
    ASSERT_EQ(baked.rgba.size(), single.rgba.size());
    int differing = 0, figure = 0;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            glm::ivec3 a(baked.At(x, y)), b(single.At(x, y));
            glm::ivec3 d = glm::abs(a - b);
            differing += std::max({d.x, d.y, d.z}) > 24 ? 1 : 0;
            figure += a.r > a.g + 60 && a.b > a.g + 60 ? 1 : 0; // the shirts
        }
    }
    EXPECT_GT(figure, 100) << "the figures are in the picture";
    // Rounding may move an edge pixel here and there, nothing more.
    EXPECT_LT(differing, size.x * size.y / 500);
}

// Pieces placed one by one next to a baked wall show at once without the wall being
// baked again, a carried piece moving every frame never makes it bake again, and once
// enough new pieces stand still they settle into the wall's copy (joined with it).
TEST_F(BakedDrawing, NewAndMovingPiecesLeaveTheSettledCopyAlone) {
    const MeshData box = MeshBuilder::ForKind(engine::MeshKind::Box);
    const glm::vec3 eye(5.0f, 6.0f, -20.0f);
    const glm::mat4 viewProjection =
        glm::perspectiveLH_NO(glm::radians(60.0f), 0.6f, 0.3f, 500.0f) *
        glm::lookAtLH(eye, glm::vec3(5.0f, 0.0f, 0.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    std::vector<MeshInstance> pieces;
    for (int i = 0; i < 10; ++i) {
        pieces.push_back(Placed({static_cast<float>(i), 0.5f, 0.0f}, {1, 1, 1}, {0.7f, 0.6f, 0.5f, 1.0f}));
    }
    BakedBatch batch;
    ASSERT_TRUE(batch.Update(box, pieces, eye, viewProjection)) << "the first bake";
    const std::size_t wall = batch.Triangles();
    EXPECT_EQ(wall, 4u) << "a course seen from the front and above, between its ends: two long quads";
    EXPECT_FALSE(batch.Update(box, pieces, eye, viewProjection));

    std::vector<MeshInstance> frame = pieces;
    frame.push_back(Placed({3.0f, 2.0f, -1.0f}, {0.5f, 0.5f, 0.5f}, {1, 1, 1, 1})); // carried
    const std::size_t placedBefore = pieces.size();
    bool settled = false;
    for (int step = 0; step < 3 * static_cast<int>(BakedBatch::kMostStill) && !settled; ++step) {
        // One more piece on the next course, and the carried one a little farther.
        pieces.push_back(Placed({static_cast<float>(step % 10), 1.5f + static_cast<float>(step / 10), 0.0f},
                                {1, 1, 1}, {0.7f, 0.6f, 0.5f, 1.0f}));
        frame = pieces;
        frame.push_back(
            Placed({3.0f + 0.1f * static_cast<float>(step), 2.0f, -1.0f}, {0.5f, 0.5f, 0.5f}, {1, 1, 1, 1}));
        settled = batch.Update(box, frame, eye, viewProjection);
        if (!settled) {
            EXPECT_GT(batch.Triangles(), wall) << "step " << step << ": the new pieces show at once";
        }
    }
    EXPECT_TRUE(settled) << "the pieces standing still settled";
    EXPECT_GT(pieces.size() - placedBefore, BakedBatch::kMostStill) << "but not before enough of them came";
    // Settled, the courses join again: far fewer triangles than a copy each.
    EXPECT_LT(batch.Triangles(), 6u * (pieces.size() - placedBefore));
}

// The baked copy must follow the world: a box moved away no longer shows,
// one put back shows again, and a view turned elsewhere sees the new scene.
TEST_F(BakedDrawing, RedrawsWhenABakedObjectMovesOrTheCameraTurns) {
    auto& cameraObject = world.CreateObject("Main Camera");
    cameraObject.transform().SetPosition({0.0f, 1.0f, -6.0f});
    cameraObject.AddComponent<engine::Camera>();
    auto& box = world.CreateObject("Box");
    box.transform().SetPosition({0.0f, 1.0f, 0.0f});
    auto& r = box.AddComponent<engine::MeshRenderer>();
    r.material = "brick";
    r.color = {0.9f, 0.1f, 0.1f, 1.0f};

    RenderQueue queue;
    // Rebuilds the queue on each call, so a change made to the world just before is part of the
    // next picture.
    auto centre = [&] {
        queue.Build(world);
        return Draw(queue).At(size.x / 2, size.y / 2);
    };
    // The sums are done in int, so a bright green or blue does not wrap past 255.
    auto red = [](glm::u8vec4 c) { return c.r > c.g + 80 && c.r > c.b + 80; };

    // With no rotation the camera looks along +z from z = -6, at the height of the box, so the box
    // covers the centre pixel.
    EXPECT_TRUE(red(centre()));
    EXPECT_TRUE(red(centre())) << "drawn again from the baked copy";
    box.transform().SetPosition({30.0f, 1.0f, 0.0f});
    EXPECT_FALSE(red(centre())) << "moved out of sight";
    box.transform().SetPosition({0.0f, 1.0f, 0.0f});
    EXPECT_TRUE(red(centre())) << "back in place";
    // Half a turn about the vertical axis points the camera at empty space, although the box
    // itself has not changed.
    cameraObject.transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    EXPECT_FALSE(red(centre())) << "behind the camera";
    // The colour changes while the box is out of view. When the camera turns back, position and
    // mesh are as before, so a copy reused on those grounds would still be red.
    r.color = {0.1f, 0.1f, 0.9f, 1.0f};
    cameraObject.transform().SetEulerAngles({0.0f, 0.0f, 0.0f});
    glm::u8vec4 blue = centre();
    EXPECT_GT(blue.b, blue.r + 80) << "a new colour is baked too";
}

} // namespace
} // namespace frontend
