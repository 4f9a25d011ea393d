// The orders in which the world calls behaviours, one case per situation:
// each case plays a few frames on a fresh world and compares the calls seen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/TestDriver.h"
#include "engine/World.h"

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

// Notes every lifecycle call as "id:call"; the hooks let a case act inside one.
struct Probe : Behaviour {
    // Borrowed, not owned: Note writes through it even from OnDestroy, so the list has to outlive
    // the world that holds the probe.
    Calls* calls;
    std::string id;
    // An empty hook is skipped. Each one runs after its own call is noted, so whatever the hook
    // causes is listed behind that call.
    std::function<void(Probe&)> onAwake, onUpdate, onDisable, onDestroy;
    Probe(Calls* c, std::string i) : calls(c), id(std::move(i)) {}
    void Note(const std::string& what) { calls->push_back(id + ":" + what); }
    void Awake() override {
        Note("awake");
        if (onAwake) {
            onAwake(*this);
        }
    }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override {
        Note("update");
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override {
        Note("disable");
        if (onDisable) {
            onDisable(*this);
        }
    }
    void OnDestroy() override {
        Note("destroy");
        if (onDestroy) {
            onDestroy(*this);
        }
    }
};

// The body holds a reference to the probe across the wait, so the probe must still exist when the
// routine resumes. The first note is made when the routine is started and the second in a later
// frame.
Routine NoteTwice(Probe& p) {
    p.Note("routine");
    co_await NextFrame{};
    p.Note("routine resumed");
}

// A probe that starts a routine and a scheduled call when it wakes.
void StartWorkInAwake(Probe& p) {
    // The hook is set on a component that already exists, so its Awake must not have run yet;
    // callers add the probe to an inactive object first. The call with a delay of 0 still waits
    // for a step and does not run inside Awake.
    p.onAwake = [](Probe& self) {
        self.StartCoroutine(NoteTwice(self));
        self.Invoke("Later", 0.0f, [&self] { self.Note("invoked"); });
    };
}

// The expected list is compared as a whole, so an extra call fails a case just like a missing one.
// A play function clears the list when its set-up calls are of no interest.
struct Case {
    const char* name;
    std::function<void(World&, TestDriver&, Calls&)> play;
    Calls expected;
};

const Case kCases[] = {
    {"Awake, OnEnable and Start come before the first Update",
     [](World& w, TestDriver& d, Calls& c) {
         w.CreateObject("a").AddComponent<Probe>(&c, "a");
         // The second frame is there to show that Start is not repeated.
         d.StepFrames(2);
     },
     {"a:awake", "a:enable", "a:start", "a:update", "a:late", "a:update", "a:late"}},

    {"what Awake starts on an active, enabled object runs from the next step",
     [](World& w, TestDriver& d, Calls& c) {
         GameObject& o = w.CreateObject("a");
         o.SetActive(false);
         StartWorkInAwake(o.AddComponent<Probe>(&c, "a"));
         // Awake runs here, with its hook in place. The routine's first note falls between awake
         // and enable because it runs up to its wait at once; the resumption and the scheduled
         // call come after Update and before LateUpdate.
         o.SetActive(true);
         d.StepFrames(2);
     },
     {"a:awake", "a:routine", "a:enable", "a:start", "a:update", "a:invoked", "a:routine resumed", "a:late",
      "a:update", "a:late"}},

    {"a routine started on a disabled behaviour does nothing, even after it is enabled",
     [](World& w, TestDriver& d, Calls& c) {
         auto& p = w.CreateObject("a").AddComponent<Probe>(&c, "a");
         p.SetEnabled(false);
         // Drops the calls made by adding and then disabling the probe, so the list begins with
         // the later enable.
         c.clear();
         // An id of 0 means nothing was started. Not even the first note appears, and no routine
         // is kept for later.
         EXPECT_EQ(p.StartCoroutine(NoteTwice(p)), 0u);
         d.StepFrames(1);
         p.SetEnabled(true);
         d.StepFrames(1);
     },
     {"a:enable", "a:start", "a:update", "a:late"}},

    {"a behaviour that Awake disables keeps nothing it started",
     [](World& w, TestDriver& d, Calls& c) {
         GameObject& o = w.CreateObject("a");
         o.SetActive(false);
         auto& p = o.AddComponent<Probe>(&c, "a");
         p.onAwake = [](Probe& self) {
             // This runs as far as its wait, hence the "a:routine" note. Disabling the probe then
             // drops the rest, so "routine resumed" never follows, and neither OnEnable, Start nor
             // Update is called.
             self.StartCoroutine(NoteTwice(self));
             self.SetEnabled(false);
         };
         o.SetActive(true);
         d.StepFrames(2);
     },
     {"a:awake", "a:routine"}},

    {"destruction waits for the end of the frame: disable, then destroy",
     [](World& w, TestDriver& d, Calls& c) {
         GameObject& victim = w.CreateObject("v");
         victim.AddComponent<Probe>(&c, "v");
         auto& killer = w.CreateObject("k").AddComponent<Probe>(&c, "k");
         d.StepFrames(1);
         c.clear();
         // The victim was created first, so its Update has already run; its LateUpdate still comes
         // after the Destroy call. The hook clears itself because in the second frame the captured
         // reference would name a destroyed object.
         killer.onUpdate = [&victim](Probe& self) {
             self.world().Destroy(victim);
             self.onUpdate = nullptr;
         };
         d.StepFrames(2);
     },
     {"v:update", "k:update", "v:late", "k:late", "v:disable", "v:destroy", "k:update", "k:late"}},

    {"a component added while the world steps wakes at once and starts next frame",
     [](World& w, TestDriver& d, Calls& c) {
         auto& adder = w.CreateObject("adder").AddComponent<Probe>(&c, "adder");
         d.StepFrames(1);
         c.clear();
         // Awake and OnEnable run inside AddComponent, in the middle of the adder's Update. No
         // "n:late" appears in that frame, and in the next one "n:start" comes before the Update
         // of the adder as well.
         adder.onUpdate = [&c](Probe& self) {
             self.world().CreateObject("n").AddComponent<Probe>(&c, "n");
             self.onUpdate = nullptr;
         };
         d.StepFrames(1);
         d.StepFrames(1);
     },
     {"adder:update", "n:awake", "n:enable", "adder:late", "n:start", "adder:update", "n:update", "adder:late",
      "n:late"}},

    {"leaving a scene disables all of it before destroying any of it",
     [](World& w, TestDriver& d, Calls& c) {
         w.scenes().Register("Menu", 0, [&c](World& world) {
             auto& a = world.CreateObject("a").AddComponent<Probe>(&c, "a");
             world.CreateObject("b").AddComponent<Probe>(&c, "b");
             // A save on disable must still find the rest of the scene.
             a.onDisable = [](Probe& self) {
                 self.Note(self.world().Find("b", true) != nullptr ? "sees b" : "b is gone");
             };
             // Something made on the way out belongs to the scene that stays.
             a.onDestroy = [&c](Probe& self) { self.world().CreateObject("late").AddComponent<Probe>(&c, "late"); };
         });
         w.scenes().Register("Game", 1, [](World& world) { world.CreateObject("game"); });
         d.LoadScene("Menu");
         d.StepFrames(1);
         c.clear();
         // Only a request: the old scene still gets its Update and LateUpdate in the following
         // step before its objects are disabled.
         w.scenes().LoadScene("Game");
         d.StepFrames(1);
         GameObject* late = w.Find("late");
         // A failing ASSERT leaves only this lambda; the test still goes on to compare the calls.
         ASSERT_NE(late, nullptr);
         EXPECT_EQ(late->GetScene(), w.scenes().ActiveScene());
         EXPECT_EQ(late->GetScene()->Name(), "Game");
         // A marker between the two frames: "late" wakes before it, during the change of scene,
         // but starts after it.
         c.push_back("after the change");
         d.StepFrames(1);
     },
     {"a:update", "b:update", "a:late", "b:late", "a:disable", "a:sees b", "b:disable", "a:destroy", "late:awake",
      "late:enable", "b:destroy", "after the change", "late:start", "late:update", "late:late"}},
};

} // namespace

TEST(LifecycleOrder, EveryCaseSeesTheCallsInOrder) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Calls calls; // outlives the world, whose teardown still records
        {
            World world;
            // Declared after the world it refers to, so it is destroyed before it.
            TestDriver driver(world);
            c.play(world, driver, calls);
            // Compared while the world is alive, so the calls its teardown adds are not part of
            // any expected list.
            EXPECT_EQ(calls, c.expected);
        }
    }
}

#ifndef NDEBUG
// Two refused starts must leave a single warning, which names the game object, 'Sleeper', and not
// the probe's id. The test is built only where NDEBUG is not defined.
TEST(LifecycleOrder, StartingARoutineOnAnInactiveBehaviourWarnsOnce) {
    Calls calls;
    World world;
    GameObject& o = world.CreateObject("Sleeper");
    auto& p = o.AddComponent<Probe>(&calls, "s");
    o.SetActive(false);
    // Drops earlier entries, so the count below covers the two starts alone.
    EngineLog().Clear();
    EXPECT_EQ(p.StartCoroutine(NoteTwice(p)), 0u);
    EXPECT_EQ(p.StartCoroutine(NoteTwice(p)), 0u);
    EXPECT_EQ(EngineLog().Count("StartCoroutine on the inactive behaviour of 'Sleeper'"), 1u);
}
#endif
