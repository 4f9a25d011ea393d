/*
 * Checks named delayed and repeating calls by stepping a world with fixed time steps and counting
 * callbacks. Calls are made through a Behaviour, which owns them, so they can be cancelled by
 * name, all queried at once, or dropped with their object. The callbacks capture locals by
 * reference, and those locals must live as long as the calls can run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Scheduler.h"
#include "engine/TestDriver.h"
#include "engine/World.h"

using namespace engine;

namespace {
struct Host : Behaviour {};

// Frames of 0.1 s make the arithmetic easy to read.
constexpr float kDt = 0.1f;
} // namespace

TEST(Scheduler, OnceFiresAtItsTimeAndOnlyOnce) {
    World world;
    auto& host = world.CreateObject("h").AddComponent<Host>();
    std::vector<double> at;
    // The due time of 0.35 falls between the frames at 0.3 and 0.4, so the fourth step makes the
    // call and records 0.4.
    host.Invoke("Ping", 0.35f, [&] { at.push_back(world.time().time); });
    EXPECT_TRUE(host.IsInvoking("Ping"));
    for (int i = 0; i < 10; ++i) {
        world.Step(kDt);
    }
    ASSERT_EQ(at.size(), 1u);
    EXPECT_NEAR(at[0], 0.4, 1e-6);
    EXPECT_FALSE(host.IsInvoking("Ping"));
}

TEST(Scheduler, RepeatingHasFirstCallAfterDelayThenEveryPeriodAndCatchesUp) {
    World world;
    auto& host = world.CreateObject("h").AddComponent<Host>();
    int calls = 0;
    host.InvokeRepeating("Tick", 1.0f, 0.5f, [&] { ++calls; });
    // Binary fractions keep the accumulated time exact.
    world.Step(0.75f);
    EXPECT_EQ(calls, 0);
    world.Step(0.25f); // t = 1.0
    EXPECT_EQ(calls, 1);
    world.Step(0.5f); // t = 1.5
    EXPECT_EQ(calls, 2);
    world.Step(1.0f); // t = 2.5: calls due at 2.0 and 2.5
    EXPECT_EQ(calls, 4);
}

TEST(Scheduler, CancelByNameAndCancelInsideTheCall) {
    World world;
    auto& host = world.CreateObject("h").AddComponent<Host>();
    int a = 0;
    int b = 0;
    host.InvokeRepeating("A", 0.0f, 0.1f, [&] {
        ++a;
        // Cancelling from within the running call must stop the repeats without disturbing B,
        // which is scheduled beside it.
        host.CancelInvoke("A");
    });
    host.InvokeRepeating("B", 0.0f, 0.1f, [&] { ++b; });
    for (int i = 0; i < 5; ++i) {
        world.Step(kDt);
    }
    EXPECT_EQ(a, 1);
    // A lower bound, since the calls due at 0, 0.1 and so on up to 0.5 can come to five or six,
    // depending on rounding.
    EXPECT_GE(b, 5);
    host.CancelInvoke("B");
    int before = b;
    world.Step(kDt);
    EXPECT_EQ(b, before);
    EXPECT_FALSE(host.IsInvoking());
}

TEST(Scheduler, GameTimeFreezesAtTimeScaleZeroButRealtimeCallsGoOn) {
    World world;
    auto& host = world.CreateObject("h").AddComponent<Host>();
    int game = 0;
    int real = 0;
    host.Invoke("G", 0.5f, [&] { ++game; });
    // The final true puts this call on real time, so it comes due while timeScale is 0.
    host.Invoke("R", 0.5f, [&] { ++real; }, true);
    world.time().timeScale = 0.0f;
    for (int i = 0; i < 10; ++i) {
        world.Step(kDt);
    }
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    world.time().timeScale = 1.0f;
    for (int i = 0; i < 10; ++i) {
        world.Step(kDt);
    }
    EXPECT_EQ(game, 1);
}

TEST(Scheduler, DestroyingTheOwnerCancelsItsCalls) {
    World world;
    GameObject& o = world.CreateObject("h");
    auto& host = o.AddComponent<Host>();
    int calls = 0;
    host.InvokeRepeating("T", 0.0f, 0.1f, [&] { ++calls; });
    world.Step(kDt);
    world.Destroy(o);
    world.Step(kDt);
    // The count is taken one step after Destroy, so what is tested is that no later step adds to
    // it.
    int after = calls;
    world.Step(kDt);
    EXPECT_EQ(calls, after);
    EXPECT_EQ(world.scheduler().Count(), 0u);
}
