#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "world/CameraFit.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Seen through the engine's own camera placed at the fitted pose, every point lies
// inside the asked part of the screen, and the fit is tight: on its binding axis the
// points reach both edges of the area (less the margin), so no nearer camera fits.
TEST(CameraFit, PointsLandInsideTheAreaAndTouchItsEdges) {
    struct Case {
        glm::ivec2 screen;
        glm::vec4 area;
    };
    const Case cases[] = {
        {{540, 960}, {0.0f, 0.18f, 1.0f, 0.85f}}, // portrait, under the top bars, over the bottom one
        {{960, 540}, {0.28f, 0.0f, 0.8f, 1.0f}},  // landscape, between the side columns
        {{1080, 1920}, {0.0f, 0.0f, 1.0f, 1.0f}},
    };
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(-20.0f, 20.0f);
    std::uniform_real_distribution<float> height(0.0f, 15.0f);
    std::uniform_real_distribution<float> yaw(-180.0f, 180.0f);
    for (const Case& c : cases) {
        for (int round = 0; round < 20; ++round) {
            std::vector<glm::vec3> points;
            for (int i = 0; i < 40; ++i) {
                points.emplace_back(spread(random), height(random), spread(random));
            }
            CameraFit::View view;
            view.yawDegrees = yaw(random);
            view.pitchDegrees = 25.0f;
            view.aspect = static_cast<float>(c.screen.x) / static_cast<float>(c.screen.y);
            view.area = c.area;
            view.margin = 0.0f;
            const CameraFit::Pose pose = CameraFit::Fit(points, view);
            ASSERT_TRUE(pose.ok);

            engine::World world;
            engine::Camera::SetScreenSize(world, c.screen.x, c.screen.y);
            auto& o = world.CreateObject("Camera");
            o.transform().SetPosition(pose.position);
            o.transform().LookAt(pose.position + pose.forward);
            auto& camera = o.AddComponent<engine::Camera>();
            camera.fieldOfView = view.fieldOfView;
            const glm::vec2 lo = glm::vec2(c.area.x, c.area.y) * glm::vec2(c.screen);
            const glm::vec2 hi = glm::vec2(c.area.z, c.area.w) * glm::vec2(c.screen);
            glm::vec2 min(1e9f);
            glm::vec2 max(-1e9f);
            for (const glm::vec3& p : points) {
                const glm::vec3 s = camera.WorldToScreenPoint(p);
                ASSERT_GT(s.z, 0.0f);
                EXPECT_GE(s.x, lo.x - 0.5f);
                EXPECT_LE(s.x, hi.x + 0.5f);
                EXPECT_GE(s.y, lo.y - 0.5f);
                EXPECT_LE(s.y, hi.y + 0.5f);
                min = glm::min(min, glm::vec2(s));
                max = glm::max(max, glm::vec2(s));
            }
            const bool xTight = std::abs(min.x - lo.x) < 0.5f && std::abs(max.x - hi.x) < 0.5f;
            const bool yTight = std::abs(min.y - lo.y) < 0.5f && std::abs(max.y - hi.y) < 0.5f;
            EXPECT_TRUE(xTight || yTight)
                << "a nearer camera would fit: x " << min.x << ".." << max.x << " of " << lo.x << ".." << hi.x
                << ", y " << min.y << ".." << max.y << " of " << lo.y << ".." << hi.y;
        }
    }
}

// Turning is allowed, but the authored way of looking wins unless a turn gains clearly.
TEST(CameraFit, TheAuthoredViewIsKeptForASiteThatLooksTheSameFromEverySide) {
    std::vector<glm::vec3> ring;
    for (int i = 0; i < 72; ++i) {
        const float a = glm::radians(5.0f * static_cast<float>(i));
        ring.emplace_back(10.0f * std::cos(a), 0.0f, 10.0f * std::sin(a));
        ring.emplace_back(10.0f * std::cos(a), 8.0f, 10.0f * std::sin(a));
    }
    CameraFit::View view;
    view.yawDegrees = 40.0f;
    const CameraFit::Pose pose = CameraFit::Best(ring, view, 75.0f);
    ASSERT_TRUE(pose.ok);
    const glm::vec3 authored = CameraFit::Forward(40.0f, view.pitchDegrees);
    EXPECT_GT(glm::dot(glm::normalize(glm::vec3(pose.forward.x, 0, pose.forward.z)),
                       glm::normalize(glm::vec3(authored.x, 0, authored.z))),
              std::cos(glm::radians(1.0f)));
}

} // namespace

namespace {

// A pile straight behind the landmark as seen from the authored viewpoint: the view
// turns until the landmark no longer hides it.
TEST(CameraFit, TheViewTurnsSoThatTheLandmarkHidesNoPile) {
    std::vector<glm::vec3> box;
    for (int i = 0; i < 8; ++i) {
        box.emplace_back((i & 1) != 0 ? 4.0f : -4.0f, (i & 2) != 0 ? 8.0f : 0.0f,
                         (i & 4) != 0 ? 4.0f : -4.0f);
    }
    const glm::vec3 pile(0.0f, 0.5f, 12.0f); // behind it, looking along +z
    std::vector<glm::vec3> points = box;
    points.push_back(pile);
    CameraFit::View view;
    view.yawDegrees = 0.0f;
    view.pitchDegrees = 12.0f;
    view.subject = box;
    view.visible = {pile};
    const CameraFit::Pose straight = CameraFit::Fit(points, view);
    ASSERT_TRUE(straight.ok);
    EXPECT_EQ(straight.hidden, 1) << "the fixture should hide the pile from the authored view";
    const CameraFit::Pose best = CameraFit::Best(points, view, 180.0f);
    ASSERT_TRUE(best.ok);
    EXPECT_EQ(best.hidden, 0);
}

} // namespace
