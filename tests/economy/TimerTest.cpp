#include "economy/Timer.h"

#include "SavedStateFixture.h"
#include "economy/BoosterOwner.h"
#include "engine/GameObject.h"
#include "engine/TestDriver.h"
#include "engine/World.h"

#include <string>
#include <vector>

namespace {

using namespace std::chrono;
using Helpers::Timer;

// Records what a timer asks of its owner. Removals are kept as a list and not as a flag, so a test
// can tell one call from two and see which amount was passed.
struct FakeOwner : Helpers::BoosterOwner {
    bool isBoostEnable = false;
    std::vector<float> removed;
    void SetIsBoostEnable(bool enable) override { isBoostEnable = enable; }
    void RemoveBooster(float boosterToAdd) override { removed.push_back(boosterToAdd); }
};

// One game launch after another on the same store, with the wall clock moved by hand.
struct TimerTest : SavedStateFixture {
    // Lives outside the world, so it outlasts every launch of a test and still holds removals
    // recorded before a restart.
    FakeOwner owner;
    std::unique_ptr<engine::World> world;
    engine::GameObject* templ = nullptr;

    void SetUp() override {
        // The base part comes first, because it installs the store and the clock that timers work
        // with.
        SavedStateFixture::SetUp();
        Launch();
    }
    void TearDown() override {
        // Timers save when they are destroyed, so the world must end while the store and the test
        // clock are still in place; the base part takes both away.
        world.reset();
        SavedStateFixture::TearDown();
    }

    void Launch() {
        world = std::make_unique<engine::World>();
        world->SetClock(clock);
        templ = &world->CreateTemplate("BoosterTimer");
        templ->SetActive(false);
        templ->AddComponent<Timer>().SetOwner(&owner);
    }
    // The app quits (the store is not flushed by anyone but the timers), the world
    // ends, and some wall-clock time later the game starts again.
    void Restart(seconds away) {
        engine::TestDriver(*world).Quit();
        world.reset();
        Reopen();
        now += away;
        Launch();
    }
    // Made the way the game manager makes them: an inactive copy, named, given its length.
    Timer& Make(const std::string& name, float length) {
        engine::GameObject& object = world->Instantiate(*templ);
        object.SetName(name);
        Timer& t = *object.GetComponent<Timer>();
        t.maxTimeInSec = length;
        return t;
    }
    // Plays whole frames of game time; the wall clock moves along.
    void Play(double gameSeconds) {
        engine::TestDriver(*world, 0.25f).RunFor(gameSeconds);
        now += round<RoundTripTime::Ticks>(duration<double>(gameSeconds));
    }
    double SecondsLeft(const Timer& t) const { return duration<double>(t.timer).count(); }
};

TEST_F(TimerTest, StartingActivatesTheTimerAndNamesItsKeys) {
    Timer& t = Make("BoosterTimer0", 300.0f);
    EXPECT_FALSE(t.gameObject().ActiveSelf());
    t.StartBooster(false, 2.0f);
    EXPECT_TRUE(t.gameObject().ActiveInHierarchy());
    EXPECT_TRUE(owner.isBoostEnable);
    EXPECT_EQ(t.BoosterToAdd, 2.0f);
    EXPECT_EQ(t.TimedRewardsTimeKey(), "TimedRewardsTimeBoosterTimer0");
    EXPECT_EQ(t.MaxBoosterTimePrefKey(), "MaxBoosterTimePrefBoosterTimer0");
    EXPECT_EQ(t.GetRemainingTime(), "05:00s");
    Play(1.0);
    EXPECT_NEAR(SecondsLeft(t), 299.0, 1e-3);
    // A second start appends the name once more.
    t.StartBooster(false, 2.0f);
    EXPECT_EQ(t.TimedRewardsTimeKey(), "TimedRewardsTimeBoosterTimer0BoosterTimer0");
}

TEST_F(TimerTest, ABoosterResumesWithTheTimeSpentAwayCounted) {
    Make("BoosterTimer0", 300.0f).StartBooster(false, 2.0f);
    Play(180.0); // 120 s left
    Restart(seconds{50});

    Timer& resumed = Make("BoosterTimer0", 10.0f); // the stored length wins
    resumed.StartBooster(true, 2.0f);
    EXPECT_EQ(resumed.maxTimeInSec, 300.0f);
    // 300 s less 180 s played leaves 120 s, and the 50 s away bring that to 70 s, shown as 1:10.
    EXPECT_NEAR(SecondsLeft(resumed), 70.0, 1e-3);
    EXPECT_EQ(resumed.GetRemainingTime(), "1:10s");
}

TEST_F(TimerTest, ABoosterThatEndedWhileClosedEndsOnTheFirstFrame) {
    Make("BoosterTimer0", 60.0f).StartBooster(false, 3.0f);
    Play(30.0);
    Restart(minutes{5});

    Timer& resumed = Make("BoosterTimer0", 60.0f);
    resumed.StartBooster(true, 3.0f);
    EXPECT_TRUE(owner.removed.empty());
    engine::TestDriver(*world).StepFrames(1);
    EXPECT_EQ(owner.removed, std::vector<float>{3.0f});
    EXPECT_EQ(world->Find("BoosterTimer0", true), nullptr) << "destroyed at the end of that frame";
    // Run out, its keys are gone: its destruction writes none of them again.
    for (const char* key : {"TimedRewardsTimeBoosterTimer0", "MaxBoosterTimePrefBoosterTimer0",
                            "TimedRewardsLeftBoosterTimer0"}) {
        EXPECT_FALSE(store->HasKey(key)) << key;
    }
}

TEST_F(TimerTest, RunningOutRemovesTheBoosterOnce) {
    Timer& t = Make("BoosterTimer3", 2.0f);
    t.StartBooster(false, 1.5f);
    // A quarter of a second is left: the whole-second count and the text already read zero, but
    // the booster is still in force.
    Play(1.75);
    EXPECT_TRUE(owner.removed.empty());
    EXPECT_EQ(t.remainingTime, 0);
    EXPECT_EQ(t.GetRemainingTime(), "00:00s");
    // Four more frames run past the end, and only one removal may be recorded.
    Play(1.0);
    EXPECT_EQ(owner.removed, std::vector<float>{1.5f});
    EXPECT_EQ(world->Find("BoosterTimer3", true), nullptr);
}

TEST_F(TimerTest, FrozenGameTimeStopsTheCountdown) {
    Timer& t = Make("BoosterTimer0", 100.0f);
    t.StartBooster(false, 2.0f);
    // With the scale at zero the 40 frames add no game time; at one, the same 40 frames of 0.25 s
    // take off 10 s.
    world->time().timeScale = 0.0f;
    Play(0.0); // nothing
    engine::TestDriver(*world).StepFrames(40, 0.25f);
    EXPECT_NEAR(SecondsLeft(t), 100.0, 1e-6);
    world->time().timeScale = 1.0f;
    engine::TestDriver(*world).StepFrames(40, 0.25f);
    EXPECT_NEAR(SecondsLeft(t), 90.0, 1e-3);
}

TEST_F(TimerTest, FocusLossAndReturnCountTheTimeAway) {
    Timer& t = Make("BoosterTimer0", 300.0f);
    t.StartBooster(false, 2.0f);
    Play(10.0);
    engine::TestDriver driver(*world);
    driver.LoseFocus();
    EXPECT_EQ(store->PendingChanges(), 0u) << "its keys are flushed when the app may be killed";
    now += seconds{100};
    driver.GainFocus();
    // 300 s less 10 s played and 100 s without focus leaves 190 s.
    EXPECT_NEAR(SecondsLeft(t), 190.0, 1e-3);
    EXPECT_EQ(t.GetRemainingTime(), "3:10s");
}

// After a reboot only the wall clock is left: moved back, it gives no more than was left.
TEST_F(TimerTest, AClockMovedBackGivesNoMoreThanWasLeft) {
    Timer& t = Make("BoosterTimer0", 300.0f);
    t.StartBooster(false, 2.0f);
    Play(200.0); // 100 s left, the stored start is 200 s ago
    Restart(-hours{2});

    Timer& resumed = Make("BoosterTimer0", 300.0f);
    resumed.StartBooster(true, 2.0f);
    EXPECT_NEAR(SecondsLeft(resumed), 100.0, 1e-6);
    EXPECT_EQ(resumed.GetRemainingTime(), "1:40s");
}

// On the same boot the boot clock counts, which moving the wall clock does not touch: the
// clock moved back gives nothing, put right again takes nothing, time away still counts.
TEST_F(TimerTest, OnTheSameBootTheClockMovedBackAndPutRightChangesNothing) {
    // Shared with the clock, which the fixture's world still reads as it goes after the test.
    auto sinceBoot = std::make_shared<RoundTripTime::Ticks>(hours{5});
    RoundTripTime::SetBootClock([sinceBoot] { return RoundTripTime::BootReading{"boot-1", *sinceBoot}; });
    auto away = [&](seconds wall, seconds real) {
        now += wall;
        *sinceBoot += real;
    };
    Timer& t = Make("BoosterTimer0", 3600.0f);
    t.StartBooster(false, 2.0f);
    Play(1870.0);
    *sinceBoot += seconds{1870};
    EXPECT_EQ(t.GetRemainingTime(), "28:50s");

    struct Step {
        seconds wall, real;
        const char* left;
    };
    // Closed each time: then the clock goes back an hour, comes right again, and real time passes.
    for (const Step& step : {Step{-hours{1}, seconds{10}, "28:40s"}, Step{hours{1}, seconds{20}, "28:20s"},
                             Step{seconds{60}, seconds{60}, "27:20s"}}) {
        engine::TestDriver(*world).Quit();
        world.reset();
        Reopen();
        away(step.wall, step.real);
        Launch();
        Timer& resumed = Make("BoosterTimer0", 3600.0f);
        resumed.StartBooster(true, 2.0f);
        EXPECT_EQ(resumed.GetRemainingTime(), step.left);
    }
}

TEST_F(TimerTest, AStartMomentThatCannotBeReadKeepsTheCountdownAsItWas) {
    Timer& t = Make("BoosterTimer0", 300.0f);
    t.StartBooster(false, 2.0f);
    Play(20.0);
    for (const std::string bad :
         {"2026-02-30T10:00:00.0000000+00:00", "yesterday", "2026-12-23T08:34:09.1234567+00:00trailing"}) {
        engine::CrashLog().Clear();
        engine::TestDriver driver(*world);
        // Losing focus writes the start moment, so the bad text has to be stored after it and
        // before focus returns, when the key is read again.
        driver.LoseFocus();
        store->SetString("TimedRewardsTimeBoosterTimer0", bad);
        now += seconds{60};
        driver.GainFocus();
        EXPECT_TRUE(
            engine::CrashLog().Contains("Exception Occur at InitializeTimer line 100 the moment text"))
            << bad;
        // 300 s less 20 s played. The 60 s away are not counted in any pass, because the time away
        // cannot be worked out without a start moment.
        EXPECT_NEAR(SecondsLeft(t), 280.0, 1e-3) << bad;
    }
}

TEST_F(TimerTest, ResumingWithoutStoredKeysCountsTheCreatorsFullLength) {
    Timer& t = Make("BoosterTimer5", 120.0f);
    t.StartBooster(true, 2.0f);
    EXPECT_NEAR(SecondsLeft(t), 120.0, 1e-6);
    // A missing key is an ordinary case and, unlike unreadable text, leaves no entry in the crash
    // log.
    EXPECT_TRUE(engine::CrashLog().Entries().empty());
}

TEST_F(TimerTest, AFreshStartIgnoresWhatIsStored) {
    // If these values were used, 300 s less 250 s would leave 50 s; a start that does not resume
    // must ignore both.
    store->SetString("TimedRewardsTimeBoosterTimer0", RoundTripTime::Format(now - seconds{250}));
    store->SetFloat("MaxBoosterTimePrefBoosterTimer0", 300.0f);
    Timer& t = Make("BoosterTimer0", 600.0f);
    t.StartBooster(false, 2.0f);
    EXPECT_NEAR(SecondsLeft(t), 600.0, 1e-6);
}

TEST_F(TimerTest, ResetForgetsTheStartMoment) {
    Timer& t = Make("BoosterTimer0", 300.0f);
    t.StartBooster(false, 2.0f);
    Play(50.0);
    // Losing focus makes the timer write its key, so there is something for the reset to remove.
    engine::TestDriver(*world).LoseFocus();
    ASSERT_TRUE(store->HasKey("TimedRewardsTimeBoosterTimer0"));
    t.ResetBooster();
    EXPECT_FALSE(store->HasKey("TimedRewardsTimeBoosterTimer0"));
    // The 50 s already played are given back too.
    EXPECT_NEAR(SecondsLeft(t), 300.0, 1e-6);
    EXPECT_FALSE(t.CanClaim());
}

TEST_F(TimerTest, DisablingSavesTheStartMomentAndLength) {
    Timer& t = Make("BoosterTimer1", 300.0f);
    t.StartBooster(false, 2.0f);
    Play(120.0);
    t.gameObject().SetActive(false);
    std::string error;
    const auto start = RoundTripTime::Parse(store->GetString("TimedRewardsTimeBoosterTimer1", ""), error);
    ASSERT_TRUE(start) << error;
    // Start and clock are 120 s apart, the time played, so the saved moment is derived from what
    // is left on the countdown.
    EXPECT_EQ(now - *start, seconds{120});
    EXPECT_EQ(store->GetFloat("MaxBoosterTimePrefBoosterTimer1", 0.0f), 300.0f);
}

// When the seconds part is below ten, both parts are padded to two digits (65 gives 01:05);
// otherwise the minutes stay unpadded (75 gives 1:15). Minutes run on past an hour, and negative
// input counts as zero.
TEST_F(TimerTest, RemainingTimeText) {
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "00:00s"},   {9, "00:09s"},    {10, "0:10s"},    {59, "0:59s"},     {60, "01:00s"},
        {65, "01:05s"},  {75, "1:15s"},    {599, "9:59s"},   {600, "10:00s"},   {605, "10:05s"},
        {610, "10:10s"}, {3599, "59:59s"}, {3600, "60:00s"}, {7200, "120:00s"}, {-3, "00:00s"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(Timer::GetRemainingTime(seconds), text) << seconds;
    }
}

} // namespace
