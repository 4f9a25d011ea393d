/*
 * Pins down when and in what order a World calls its behaviours, from waking through the updates
 * of each frame to destruction. Most tests attach recorders that append every call to one vector,
 * step the world, and compare the vector with the expected sequence. Some calls come at once from
 * adding, enabling or activating, while start, the updates and the end of a destroyed object wait
 * for a step. Further tests cover application events, cloning a template tree and finding objects
 * by path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TestDriver.h"
#include "engine/World.h"

using namespace engine;

namespace {

// Writes one entry of the form id:call for each callback. Recorders can share a log, which makes
// the order between objects visible. The pointer is not owned, so the vector must exist for as
// long as callbacks can arrive.
struct Recorder : Behaviour {
    std::vector<std::string>* log;
    std::string id;
    Recorder(std::vector<std::string>* l, std::string i) : log(l), id(std::move(i)) {}
    void Note(const char* what) { log->push_back(id + ":" + what); }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

std::vector<std::string> Only(const std::vector<std::string>& log, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& e : log) {
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix. With "a:" the entries of "child:" are left out, and the order of the rest is
        // kept.
        if (e.rfind(prefix, 0) == 0) {
            out.push_back(e);
        }
    }
    return out;
}

} // namespace

TEST(Lifecycle, OrderAcrossTwoFramesAndStartRunsOnce) {
    std::vector<std::string> log; // outlives the world, whose teardown still records
    World world;
    GameObject& o = world.CreateObject("a");
    o.AddComponent<Recorder>(&log, "a");
    world.Step(0.016f);
    world.Step(0.016f);
    // Start comes in the first step, ahead of the first update, and is not repeated in the second.
    EXPECT_EQ(log, (std::vector<std::string>{"a:awake", "a:enable", "a:start", "a:update", "a:late", "a:update",
                                             "a:late"}));
}

TEST(Lifecycle, LateUpdateRunsAfterEveryUpdateOfTheFrame) {
    std::vector<std::string> log; // outlives the world, whose teardown still records
    World world;
    world.CreateObject("a").AddComponent<Recorder>(&log, "a");
    world.CreateObject("b").AddComponent<Recorder>(&log, "b");
    world.Step(0.016f);
    // Drops the awake, enable and start entries of the first frame, so that a regular frame is
    // compared.
    log.clear();
    world.Step(0.016f);
    // The two passes do not interleave: b is updated before a gets its late call. Within a pass
    // the order is that of creation.
    EXPECT_EQ(log, (std::vector<std::string>{"a:update", "b:update", "a:late", "b:late"}));
}

TEST(Lifecycle, StartSkippedForBehaviourDisabledBeforeFirstFrameAndRunsWhenReenabled) {
    std::vector<std::string> log; // outlives the world, whose teardown still records
    World world;
    auto& r = world.CreateObject("a").AddComponent<Recorder>(&log, "a");
    // Awake and enable have already run while the component was added, so this logs a disable.
    // Start has not run yet and is held back.
    r.SetEnabled(false);
    world.Step(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:awake", "a:enable", "a:disable"}));
    r.SetEnabled(true);
    world.Step(0.016f);
    // The skipped start was only postponed; it runs in the first step after enabling, and once.
    EXPECT_EQ(Only(log, "a:start").size(), 1u);
}

TEST(Lifecycle, InactiveObjectGetsNoCallsUntilActivatedAndChildrenFollowParent) {
    std::vector<std::string> log; // outlives the world, whose teardown still records
    World world;
    GameObject& parent = world.CreateObject("p");
    // Must come before the component is added, since on an active object awake and enable would
    // run right there.
    parent.SetActive(false);
    GameObject& child = world.CreateObject("c", &parent);
    child.AddComponent<Recorder>(&log, "c");
    world.Step(0.016f);
    EXPECT_TRUE(log.empty());
    // The child was not switched off itself; the answer takes its parent into account.
    EXPECT_FALSE(child.ActiveInHierarchy());
    // Awake and enable arrive within this call, as the log is checked without another step.
    parent.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c:awake", "c:enable"}));
    parent.SetActive(false);
    EXPECT_EQ(log.back(), "c:disable");
}

TEST(Lifecycle, DestructionIsDeferredAndDisableComesBeforeDestroy) {
    std::vector<std::string> log; // outlives the world, whose teardown still records
    World world;
    GameObject& o = world.CreateObject("a");
    o.AddComponent<Recorder>(&log, "a");
    world.CreateObject("child", &o).AddComponent<Recorder>(&log, "child");
    // Tells whether the object still exists without keeping it alive.
    WeakRef<GameObject> ref(o);
    world.Step(0.016f);
    log.clear();
    world.Destroy(o);
    EXPECT_TRUE(ref.Alive()) << "destruction waits for the end of the frame";
    world.Step(0.016f);
    EXPECT_FALSE(ref.Alive());
    // The log may hold other entries from the object's last frame, so only its final two are
    // checked.
    auto a = Only(log, "a:");
    ASSERT_GE(a.size(), 2u);
    EXPECT_EQ(a[a.size() - 2], "a:disable");
    EXPECT_EQ(a.back(), "a:destroy");
    // The child was not destroyed by name; it goes with its parent and gets its own destroy call
    // once.
    EXPECT_EQ(Only(log, "child:destroy").size(), 1u);
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST(Lifecycle, DestroyingInsideUpdateOfAnotherBehaviourIsSafe) {
    struct Killer : Behaviour {
        GameObject* victim = nullptr;
        void Update() override {
            if (victim != nullptr) {
                world().Destroy(*victim);
                // Cleared because the object is gone after this frame, and destroying it again in
                // the next update would go through a dangling pointer.
                victim = nullptr;
            }
        }
    };
    std::vector<std::string> log; // outlives the world, whose teardown still records
    World world;
    GameObject& victim = world.CreateObject("v");
    victim.AddComponent<Recorder>(&log, "v");
    // The call to Destroy arrives while the world is in the middle of its update pass, so removing
    // the object on the spot would disturb that pass.
    world.CreateObject("k").AddComponent<Killer>().victim = &victim;
    world.Step(0.016f);
    world.Step(0.016f);
    EXPECT_EQ(Only(log, "v:destroy").size(), 1u);
    // The one left is k, which holds the Killer.
    EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST(Lifecycle, ApplicationEventsReachActiveBehaviours) {
    struct App : Behaviour {
        std::vector<std::string> seen;
        void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
        void OnApplicationQuit() override { seen.push_back("quit"); }
    };
    World world;
    TestDriver driver(world);
    auto& app = world.CreateObject("a").AddComponent<App>();
    auto& asleep = world.CreateObject("b").AddComponent<App>();
    // Disabled before the first event is sent, so its list has to stay empty while the other
    // behaviour hears all five.
    asleep.SetEnabled(false);
    driver.Pause();
    driver.Resume();
    driver.LoseFocus();
    driver.GainFocus();
    driver.Quit();
    EXPECT_EQ(app.seen, (std::vector<std::string>{"pause", "resume", "blur", "focus", "quit"}));
    EXPECT_TRUE(asleep.seen.empty());
}

TEST(Lifecycle, InstantiateCopiesTreeWithComponentValuesAndRemapsReferences) {
    struct Holder : Cloneable<Holder, Behaviour> {
        int value = 0;
        GameObject* partner = nullptr;
        int awakened = 0;
        void Awake() override { ++awakened; }
        // Right after copying, partner still points into the template's tree. The map translates
        // it to the matching object of the new tree.
        void OnCloned(const CloneMap& map) override { partner = map.Remap(partner); }
    };
    World world;
    GameObject& templ = world.CreateTemplate("Bus");
    GameObject& seat = world.CreateObject("Seat", &templ);
    auto& h = templ.AddComponent<Holder>();
    h.value = 7;
    // Points at an object inside the same tree, which is what makes remapping necessary.
    h.partner = &seat;
    templ.transform().SetLocalPosition({1, 2, 3});
    EXPECT_EQ(h.awakened, 0) << "templates never wake";

    // The given position replaces the template's (1, 2, 3), so x is 5 below. The quaternion lists
    // w first and means no rotation.
    GameObject& copy = world.Instantiate(templ, glm::vec3(5, 0, 0), glm::quat(1, 0, 0, 0));
    auto* hc = copy.GetComponent<Holder>();
    ASSERT_NE(hc, nullptr);
    EXPECT_EQ(hc->value, 7);
    // The copy takes over the template's count of 0 and then wakes once itself.
    EXPECT_EQ(hc->awakened, 1);
    ASSERT_NE(copy.transform().Find("Seat"), nullptr);
    // Has to be the copy's own Seat; the template's Seat here would mean the reference was not
    // remapped.
    EXPECT_EQ(hc->partner, &copy.transform().Find("Seat")->gameObject());
    EXPECT_FLOAT_EQ(copy.transform().Position().x, 5.0f);
    EXPECT_TRUE(copy.ActiveInHierarchy());
    EXPECT_FALSE(templ.ActiveInHierarchy());
}

TEST(Lifecycle, FindByPathSkipsInactiveUnlessAsked) {
    World world;
    GameObject& canvas = world.CreateObject("Canvas");
    GameObject& panel = world.CreateObject("BottomPanel", &canvas);
    world.CreateObject("Button", &panel);
    EXPECT_NE(world.Find("Canvas/BottomPanel/Button"), nullptr);
    EXPECT_EQ(world.Find("Canvas/Missing"), nullptr);
    // Switching off the middle of the path hides the button below it too, though the button itself
    // was not changed.
    panel.SetActive(false);
    EXPECT_EQ(world.Find("Canvas/BottomPanel/Button"), nullptr);
    // The second argument lets the search pass through inactive objects.
    EXPECT_NE(world.Find("Canvas/BottomPanel/Button", true), nullptr);
    EXPECT_EQ(world.Find("Canvas/BottomPanel/Button", true)->Path(), "Canvas/BottomPanel/Button");
}
