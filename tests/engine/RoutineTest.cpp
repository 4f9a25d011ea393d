/*
 * Runs coroutines on a test behaviour and compares the log they write with the expected order of
 * events. Starting a routine runs it up to its first wait; after that each world step may resume
 * it, depending on what it waits for. The log entries carry frame numbers where the exact frame
 * matters. The runner's count of live routines shows whether finished or stopped ones are let go.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/RoutineRunner.h"
#include "engine/World.h"

using namespace engine;

namespace {
// Each coroutine writes to the log before or after its waits, so the log shows how far it has
// come. The coroutines use this object's members, which makes them depend on it staying alive.
struct Host : Behaviour {
    std::vector<std::string> log;

    Routine Waits(double seconds, bool real) {
        log.push_back("begin");
        if (real) {
            co_await WaitForSecondsRealtime{seconds};
        } else {
            co_await WaitForSeconds{seconds};
        }
        log.push_back("after " + std::to_string(world().time().frameCount));
    }

    Routine Inner() {
        log.push_back("inner begin");
        co_await NextFrame{};
        log.push_back("inner end");
    }

    Routine Outer() {
        log.push_back("outer begin");
        // Waits for the inner routine to finish, including the frame that it spends waiting
        // itself.
        co_await Inner();
        log.push_back("outer end");
    }

    // Both the routine and its condition hold the flag by reference, so the caller's variable must
    // live for as long as the wait can still be checked.
    Routine Until(bool& flag) {
        co_await WaitUntil{[&flag] { return flag; }};
        log.push_back("flag seen");
    }

    Routine EndOfFrameThenNext() {
        co_await WaitForEndOfFrame{};
        log.push_back("end of frame " + std::to_string(world().time().frameCount));
        co_await NextFrame{};
        log.push_back("next " + std::to_string(world().time().frameCount));
    }
};
} // namespace

TEST(Routine, RunsUntilFirstWaitAtOnceThenResumesWhenGameTimeIsUp) {
    World world;
    auto& h = world.CreateObject("h").AddComponent<Host>();
    h.StartCoroutine(h.Waits(0.25, false));
    EXPECT_EQ(h.log, (std::vector<std::string>{"begin"}));
    // After two steps 0.2 seconds have passed, short of 0.25; the third makes it 0.3, so the
    // routine resumes in frame 3. The two extra steps show that it does not log again.
    for (int i = 0; i < 5; ++i) {
        world.Step(0.1f);
    }
    EXPECT_EQ(h.log, (std::vector<std::string>{"begin", "after 3"}));
}

TEST(Routine, TimeScaleZeroFreezesGameWaitsButNotRealWaits) {
    World world;
    auto& game = world.CreateObject("g").AddComponent<Host>();
    auto& real = world.CreateObject("r").AddComponent<Host>();
    game.StartCoroutine(game.Waits(0.2, false));
    real.StartCoroutine(real.Waits(0.2, true));
    // Set after both routines have begun to wait, so it must affect waits already under way. Five
    // steps add 0.5 seconds of real time but no game time.
    world.time().timeScale = 0.0f;
    for (int i = 0; i < 5; ++i) {
        world.Step(0.1f);
    }
    EXPECT_EQ(game.log.size(), 1u);
    EXPECT_EQ(real.log.size(), 2u);
}

TEST(Routine, NestedRoutineRunsToTheEndBeforeItsCallerGoesOn) {
    World world;
    auto& h = world.CreateObject("h").AddComponent<Host>();
    h.StartCoroutine(h.Outer());
    // The inner routine starts within the same call, without waiting for a frame.
    EXPECT_EQ(h.log, (std::vector<std::string>{"outer begin", "inner begin"}));
    world.Step(0.016f);
    // One step completes both: the outer routine goes on in the very frame in which the inner one
    // ends.
    EXPECT_EQ(h.log, (std::vector<std::string>{"outer begin", "inner begin", "inner end", "outer end"}));
    EXPECT_EQ(world.routines().Count(), 0u);
}

TEST(Routine, WaitUntilAndEndOfFrame) {
    World world;
    auto& h = world.CreateObject("h").AddComponent<Host>();
    bool flag = false;
    h.StartCoroutine(h.Until(flag));
    world.Step(0.016f);
    // The condition is still false after a step, so the routine goes on waiting.
    EXPECT_TRUE(h.log.empty());
    flag = true;
    world.Step(0.016f);
    EXPECT_EQ(h.log, (std::vector<std::string>{"flag seen"}));

    h.log.clear();
    world.Step(0.016f); // frame 3
    h.StartCoroutine(h.EndOfFrameThenNext());
    world.Step(0.016f); // frame 4
    // The end-of-frame wait ends within the step that follows the start, still counted as frame 4,
    // and the next-frame wait after it ends in frame 5.
    EXPECT_EQ(h.log, (std::vector<std::string>{"end of frame 4"}));
    world.Step(0.016f);
    EXPECT_EQ(h.log, (std::vector<std::string>{"end of frame 4", "next 5"}));
}

TEST(Routine, StopsWhenItsBehaviourIsDisabledOrDestroyed) {
    World world;
    GameObject& o = world.CreateObject("h");
    auto& h = o.AddComponent<Host>();
    h.StartCoroutine(h.Waits(0.1, false));
    h.SetEnabled(false);
    // Checked without a step in between: disabling drops the routine immediately.
    EXPECT_EQ(world.routines().Count(), 0u);
    for (int i = 0; i < 3; ++i) {
        world.Step(0.1f);
    }
    // Only "begin" is there, although 0.3 seconds have passed since a wait of 0.1 began.
    EXPECT_EQ(h.log.size(), 1u);

    h.SetEnabled(true);
    h.StartCoroutine(h.Outer());
    // The behaviour goes with its object, so neither reference is used from here on; only the
    // runner is asked.
    world.Destroy(o);
    world.Step(0.1f);
    EXPECT_EQ(world.routines().Count(), 0u);
}
