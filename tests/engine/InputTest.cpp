/*
 * Feeds raw pointer, key, touch and wheel events to the Input of a fresh World and checks what its
 * queries report once a frame has run. Each test feeds or schedules events, calls World::Step to
 * turn them into the current frame's state, then reads that state. Presses, releases, deltas and
 * scroll describe a single frame, so the checks on them have to sit between the Step they concern
 * and the next one. The services test near the end instead watches systems being added while a
 * frame hook runs.
 */
#include "engine/Input.h"

#include "engine/World.h"
#include "engine/WorldSystem.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// No expectation here is stated in seconds; what counts is how many steps run.
constexpr float kDt = 1.0f / 60.0f;

struct PointerRead {
    bool down, held, up;
};

// Takes all three flags from the same frame, so a test can assert the exact combination. The
// braces fill PointerRead by position, so the order has to stay down, held, up.
PointerRead Read(const Input& input, int button = 0) {
    return {input.GetMouseButtonDown(button), input.GetMouseButton(button), input.GetMouseButtonUp(button)};
}
} // namespace

TEST(Input, PointerButtonsAreDownHeldAndUpFrameByFrame) {
    World world;
    Input& input = Input::Of(world);
    input.FeedPointer({10, 20}, true);
    world.Step(kDt);
    PointerRead r = Read(input);
    EXPECT_TRUE(r.down && r.held && !r.up);
    EXPECT_EQ(input.MousePosition(), glm::vec2(10, 20));

    // A move carries no button state, so the press from the frame before must stay held. The delta
    // is the new position minus the last frame's: (30, 25) - (10, 20) = (20, 5).
    input.FeedPointerMove({30, 25});
    world.Step(kDt);
    r = Read(input);
    EXPECT_TRUE(!r.down && r.held && !r.up) << "down lasts one frame only";
    EXPECT_EQ(input.MouseDelta(), glm::vec2(20, 5));

    input.FeedPointer({30, 25}, false);
    world.Step(kDt);
    r = Read(input);
    EXPECT_TRUE(!r.down && !r.held && r.up);

    // Nothing is fed before this step; the step alone has to clear the release flag.
    world.Step(kDt);
    r = Read(input);
    EXPECT_TRUE(!r.down && !r.held && !r.up);
    EXPECT_FALSE(input.GetMouseButton(1));
}

TEST(Input, PressAndReleaseWithinOneFrameReadAsBoth) {
    World world;
    Input& input = Input::Of(world);
    input.FeedPointer({5, 5}, true, 1);
    // Both edges arrive before the step. The held flag shows the state at the end of the frame,
    // which is released, while the down and up flags still report that each edge occurred.
    input.FeedPointer({5, 5}, false, 1);
    world.Step(kDt);
    PointerRead r = Read(input, 1);
    EXPECT_TRUE(r.down && !r.held && r.up);
    // The transitions keep the order in which they were fed, which the three flags cannot express.
    // The ASSERT stops the test before the indexing below if an entry is missing.
    ASSERT_EQ(input.PointerTransitions().size(), 2u);
    EXPECT_TRUE(input.PointerTransitions()[0].down);
    EXPECT_FALSE(input.PointerTransitions()[1].down);
}

TEST(Input, KeysAndOutOfRangeValues) {
    World world;
    Input& input = Input::Of(world);
    input.FeedKey(Key::LeftArrow, true);
    // F11 goes down and up inside one frame while LeftArrow stays down, so the same step must
    // yield a key with both edges and no hold, and a key with a press and a hold.
    input.FeedKey(Key::F11, true);
    input.FeedKey(Key::F11, false);
    world.Step(kDt);
    EXPECT_TRUE(input.GetKeyDown(Key::LeftArrow));
    EXPECT_TRUE(input.GetKey(Key::LeftArrow));
    EXPECT_TRUE(input.GetKeyDown(Key::F11));
    EXPECT_TRUE(input.GetKeyUp(Key::F11));
    EXPECT_FALSE(input.GetKey(Key::F11));
    EXPECT_TRUE(input.AnyKeyDown());
    world.Step(kDt);
    EXPECT_FALSE(input.GetKeyDown(Key::LeftArrow));
    EXPECT_TRUE(input.GetKey(Key::LeftArrow)) << "held until released";
    EXPECT_FALSE(input.AnyKeyDown());
    // Neither Key::None nor the raw value 250 was ever fed; both must read as not held.
    EXPECT_FALSE(input.GetKey(Key::None));
    EXPECT_FALSE(input.GetKey(static_cast<Key>(250)));
    EXPECT_STREQ(KeyName(Key::Backquote), "Backquote");
    EXPECT_STREQ(KeyName(Key::F12), "F12");
}

TEST(Input, TouchPhasesFollowTheFinger) {
    World world;
    Input& input = Input::Of(world);
    input.FeedTouch(7, TouchAction::Down, {100, 100});
    world.Step(kDt);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 7);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);

    // Without a new event the finger stays in the list and turns Stationary. GetTouch takes a
    // position in the list, not the finger id, hence 0 for finger 7.
    world.Step(kDt);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);

    // The delta is (130 - 100, 90 - 100) = (30, -10).
    input.FeedTouch(7, TouchAction::Move, {130, 90});
    world.Step(kDt);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(30, -10));

    // An ended touch stays listed for one frame so that readers can see the Ended phase; only the
    // step after that empties the list.
    input.FeedTouch(7, TouchAction::Up, {130, 90});
    world.Step(kDt);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    world.Step(kDt);
    EXPECT_EQ(input.TouchCount(), 0);

    // A tap shorter than a frame is still seen beginning, then ending.
    input.FeedTouch(2, TouchAction::Down, {1, 1});
    // A touch has one phase per frame, unlike a button with its separate down and up flags. The Up
    // fed here therefore shows as Ended one step later than the Down.
    input.FeedTouch(2, TouchAction::Up, {1, 1});
    world.Step(kDt);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    world.Step(kDt);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
}

TEST(Input, MouseActsAsFirstFingerUntilARealTouchArrives) {
    World world;
    Input& input = Input::Of(world);
    // No touch has been fed yet, so the pressed pointer also appears as a touch with finger id 0.
    input.FeedPointer({50, 60}, true);
    world.Step(kDt);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    input.FeedPointerMove({80, 60});
    world.Step(kDt);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).position, glm::vec2(80, 60));

    // The first real touch ends the simulation. The count must be 1 and not 2: the pointer's
    // finger 0 gives way to finger 3, although the button is still held.
    input.FeedTouch(3, TouchAction::Down, {1, 2});
    world.Step(kDt);
    EXPECT_FALSE(input.PointerSimulatesTouch());
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 3);
    EXPECT_TRUE(input.GetMouseButton(0)) << "the pointer itself is unaffected";
}

TEST(Input, ScheduledEventsHappenAtTheirFrame) {
    World world;
    Input& input = Input::Of(world);
    // If the count is n now, the press is due at n + 3 and the release at n + 4. The six steps
    // below run past both, so a repeated press would be caught too.
    const std::int64_t tapFrame = world.time().frameCount + 3;
    input.ScheduleTap(tapFrame, {40, 40});
    // Set for the same frame as the tap, so the key check inside the loop shows that both events
    // land together.
    input.Schedule(tapFrame, InputEvent::KeyEvent(Key::Space, true));
    std::vector<std::int64_t> downFrames;
    std::vector<std::int64_t> upFrames;
    for (int i = 0; i < 6; ++i) {
        world.Step(kDt);
        if (input.GetMouseButtonDown(0)) {
            downFrames.push_back(world.time().frameCount);
            EXPECT_TRUE(input.GetKeyDown(Key::Space));
        }
        if (input.GetMouseButtonUp(0)) {
            upFrames.push_back(world.time().frameCount);
        }
    }
    // Comparing whole vectors fails on a late, missing or second press alike.
    EXPECT_EQ(downFrames, std::vector<std::int64_t>{tapFrame});
    EXPECT_EQ(upFrames, std::vector<std::int64_t>{tapFrame + 1});
    EXPECT_EQ(input.ScheduledCount(), 0u);
}

namespace {
// A service that brings another into being from inside a frame hook.
struct LateComer : WorldSystem {
    int frames = 0;
    void AfterUpdate(World&) override { ++frames; }
};
// Grows the world's set of systems while the world is running its BeginFrame hooks. The loop ends
// once the lookup finds LateComer, and its bound of 4 keeps a lookup that never succeeds from
// hanging the test.
struct Creator : WorldSystem {
    void BeginFrame(World& world) override {
        for (int i = 0; i < 4 && world.GetSystem<LateComer>() == nullptr; ++i) {
            world.AddSystem<LateComer>();
        }
        Input::Of(world);
    }
};
} // namespace

TEST(Input, ServicesCreatedInsideAFrameHookAreSafe) {
    World world;
    world.AddSystem<Creator>();
    world.Step(kDt);
    world.Step(kDt);
    ASSERT_NE(world.GetSystem<LateComer>(), nullptr);
    // Two steps give two calls: the AfterUpdate of the very frame that created the system must
    // already reach it.
    EXPECT_EQ(world.GetSystem<LateComer>()->frames, 2);
    EXPECT_NE(world.GetSystem<Input>(), nullptr);
}

TEST(Input, LosingFocusReleasesEverythingHeld) {
    World world;
    Input& input = Input::Of(world);
    input.FeedKey(Key::RightArrow, true);
    input.FeedPointer({3, 4}, true);
    input.FeedTouch(1, TouchAction::Down, {9, 9});
    world.Step(kDt);
    // Called between frames, so the releases show up in the next step as ordinary ones: key up,
    // button up and a touch in its Ended phase.
    input.ReleaseAll();
    world.Step(kDt);
    EXPECT_TRUE(input.GetKeyUp(Key::RightArrow));
    EXPECT_FALSE(input.GetKey(Key::RightArrow));
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(0));
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    world.Step(kDt);
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.GetMouseButtonUp(0));
}

TEST(Input, WheelNotchesAddUpWithinAFrameAndLastOneFrame) {
    World world;
    Input& input = Input::Of(world);
    // Two feeds before one step sum to 1 + 2 = 3; the following step, with nothing fed, must read
    // 0.
    input.FeedWheel(1.0f);
    input.FeedWheel(2.0f);
    world.Step(kDt);
    EXPECT_FLOAT_EQ(input.ScrollDelta(), 3.0f);
    world.Step(kDt);
    EXPECT_FLOAT_EQ(input.ScrollDelta(), 0.0f);
}
