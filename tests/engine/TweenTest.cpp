/*
 * Checks easing curves, tween timing and waypoint paths against values worked out by hand. A Do
 * function starts a tween, chained calls set its ease, delay, loops and callback, and world.Step
 * moves it on. Linear easing is used wherever a halfway value is checked, so the share of time
 * passed is also the share of the change made. Tweens are tied to their target, which is how they
 * can be killed by it or end along with it.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <tuple>
#include <vector>

#include "engine/Ease.h"
#include "engine/Path.h"
#include "engine/TweenManager.h"
#include "engine/Tweens.h"
#include "engine/World.h"

using namespace engine;

TEST(Ease, KnownValuesAtStartMiddleAndEnd) {
    // Values at 0.5 worked out by hand from the standard formulas.
    const std::vector<std::tuple<Ease, float>> cases = {
        {Ease::Linear, 0.5f},        {Ease::InQuad, 0.25f},       {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},     {Ease::InCubic, 0.125f},     {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},    {Ease::InBack, -0.0876975f}, {Ease::OutBack, 1.0876975f},
        {Ease::InOutBack, 0.5f},     {Ease::OutBounce, 0.765625f}, {Ease::InBounce, 0.234375f},
        {Ease::InOutBounce, 0.5f},   {Ease::InSine, 0.2928932f},  {Ease::OutSine, 0.7071068f},
    };
    // At the midpoint the In and Out forms of a family add up to 1, as 0.234375 + 0.765625 do for
    // bounce. InBack dips below zero there: 2.70158 * 0.125 - 1.70158 * 0.25 = -0.0876975.
    for (const auto& [ease, half] : cases) {
        // Names the ease by its number in a failure message, since the checks are the same for all
        // rows.
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(Evaluate(ease, 0.5f), half, 1e-5f);
        EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-6f);
    }
}

TEST(Tween, MovesOverItsDurationWithDelayAndCompletesOnce) {
    World world;
    GameObject& o = world.CreateObject("o");
    int completed = 0;
    // The delay comes on top of the duration, so the move runs from 0.5 s to 1.5 s and is halfway,
    // at x = 5, at 1.0 s.
    DoMove(o.transform(), {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] { ++completed; });
    world.Step(0.5f);
    EXPECT_FLOAT_EQ(o.transform().Position().x, 0.0f);
    world.Step(0.5f);
    EXPECT_NEAR(o.transform().Position().x, 5.0f, 1e-4f);
    world.Step(0.5f);
    // A step past the end shows that completion is not reported twice.
    world.Step(0.5f);
    EXPECT_FLOAT_EQ(o.transform().Position().x, 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(world.tweens().ActiveCount(), 0u);
}

TEST(Tween, KillWithAndWithoutCompleting) {
    World world;
    GameObject& a = world.CreateObject("a");
    GameObject& b = world.CreateObject("b");
    int doneA = 0;
    int doneB = 0;
    DoScale(a.transform(), 3.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++doneA; });
    DoScale(b.transform(), 3.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++doneB; });
    world.Step(0.25f);
    // Without completing, the scale stays where it was, 1 + 2 * 0.25 = 1.5, and no callback runs.
    // With completing, it jumps to 3 and the callback runs at once.
    EXPECT_EQ(KillTweens(a.transform(), false), 1);
    EXPECT_EQ(KillTweens(b.transform(), true), 1);
    EXPECT_NEAR(a.transform().LocalScale().x, 1.5f, 1e-4f);
    EXPECT_FLOAT_EQ(b.transform().LocalScale().x, 3.0f);
    EXPECT_EQ(doneA, 0);
    EXPECT_EQ(doneB, 1);
    // Long enough for both tweens to have finished, had either still been running.
    world.Step(1.0f);
    EXPECT_NEAR(a.transform().LocalScale().x, 1.5f, 1e-4f);
    EXPECT_EQ(doneB, 1);
}

TEST(Tween, SpeedBasedDurationComesFromDistanceAndYoyoLoopsReturn) {
    World world;
    GameObject& o = world.CreateObject("o");
    int done = 0;
    // Speed-based turns the 2.0 from seconds into units per second, so the 4 units take 2 s.
    DoMove(o.transform(), {0, 0, 4}, 2.0f).SetSpeedBased().SetEase(Ease::Linear).OnComplete([&] { ++done; });
    world.Step(1.0f);
    EXPECT_NEAR(o.transform().Position().z, 2.0f, 1e-4f);
    world.Step(1.0f);
    EXPECT_EQ(done, 1);

    GameObject& y = world.CreateObject("y");
    // One second up along y and one second back. At 1.5 s it is halfway down, at 0.5, and after an
    // even number of yoyo loops it rests where it began.
    DoLocalMoveAxis(y.transform(), 1, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    world.Step(1.5f);
    EXPECT_NEAR(y.transform().LocalPosition().y, 0.5f, 1e-4f);
    world.Step(1.0f);
    EXPECT_NEAR(y.transform().LocalPosition().y, 0.0f, 1e-4f);
}

TEST(Tween, DestroyedTargetStopsItsTweenQuietly) {
    World world;
    GameObject& o = world.CreateObject("o");
    int done = 0;
    DoMove(o.transform(), {1, 0, 0}, 1.0f).OnComplete([&] { ++done; });
    // The target goes before the tween's first step; the steps then run well past its one second.
    world.Destroy(o);
    world.Step(0.1f);
    world.Step(2.0f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(world.tweens().ActiveCount(), 0u);
}

TEST(Tween, RotateAndFillReachTheirTargets) {
    World world;
    GameObject& o = world.CreateObject("o");
    DoRotate(o.transform(), {0, 90, 0}, 0.5f);
    float fill = 0.0f;
    // The getter and setter capture fill by reference, so fill must live as long as the tween
    // runs.
    DoFloat(world.tweens(), &fill, {}, [&] { return fill; }, [&](float v) { fill = v; }, 1.0f, 0.5f)
        .SetEase(Ease::Linear);
    world.Step(0.25f);
    EXPECT_NEAR(fill, 0.5f, 1e-5f);
    world.Step(0.25f);
    EXPECT_FLOAT_EQ(fill, 1.0f);
    EXPECT_NEAR(o.transform().EulerAngles().y, 90.0f, 1e-3f);
    // The direction is checked as well as the angle: a yaw of 90 degrees turns forward from +Z to
    // +X.
    glm::vec3 f = o.transform().Forward();
    EXPECT_NEAR(f.x, 1.0f, 1e-4f);
}

TEST(Path, CatmullRomPassesThroughEveryWaypointAndLinearIsArcLength) {
    std::vector<glm::vec3> points = {{0, 0, 0}, {2, 1, 0}, {4, 0, 3}, {5, 2, 5}};
    Path curve(points, PathType::CatmullRom, 12);
    for (const auto& p : points) {
        bool found = false;
        // The samples must contain the waypoint itself; a curve that merely passes near it fails.
        for (const auto& s : curve.Samples()) {
            found = found || glm::distance(s, p) < 1e-5f;
        }
        EXPECT_TRUE(found) << p.x << "," << p.y << "," << p.z;
    }
    // The curve runs between the two middle points, from the second at 0 to the third at 1; the
    // outer two just shape it.
    EXPECT_NEAR(glm::distance(Path::CatmullRom(points[0], points[1], points[2], points[3], 0.0f), points[1]), 0.0f,
                1e-6f);
    EXPECT_NEAR(glm::distance(Path::CatmullRom(points[0], points[1], points[2], points[3], 1.0f), points[2]), 0.0f,
                1e-6f);

    Path line({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, PathType::Linear);
    EXPECT_FLOAT_EQ(line.Length(), 7.0f);
    glm::vec3 mid = line.PointAt(0.5f); // 3.5 units along: past the corner
    EXPECT_NEAR(mid.x, 3.0f, 1e-5f);
    // The first leg uses 3 of the 3.5 units and leaves 0.5 for the second. Dividing by waypoints
    // instead of length would stop at the corner, y = 0.
    EXPECT_NEAR(mid.y, 0.5f, 1e-5f);
}

TEST(Tween, PathFollowingEndsOnTheLastWaypointFacingAlongThePath) {
    World world;
    GameObject& o = world.CreateObject("o");
    // The path starts from the object's own place at the origin, so it has two legs of 5 units. At
    // 0.25 s it is on the first, facing +Z, and at 0.75 s on the second, facing +X.
    DoPath(o.transform(), {{0, 0, 5}, {5, 0, 5}}, 1.0f, PathType::Linear, 10, true).SetEase(Ease::Linear);
    world.Step(0.25f);
    EXPECT_NEAR(o.transform().Forward().z, 1.0f, 1e-3f);
    world.Step(0.5f);
    EXPECT_NEAR(o.transform().Forward().x, 1.0f, 1e-3f);
    world.Step(0.5f);
    EXPECT_NEAR(glm::distance(o.transform().Position(), glm::vec3(5, 0, 5)), 0.0f, 1e-4f);
}
