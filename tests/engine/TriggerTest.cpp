/*
 * Walks colliders into and out of triggers in a real World and checks what the behaviours on both
 * sides were told. Every test but the one on turned boxes builds a QueueHead, moves its worker and
 * compares the Recorder logs as ordered lists, so an extra, missing or swapped call fails. Events
 * reach the logs through World::Step, so a change such as switching a collider off needs a step
 * before it can be checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/Physics.h"
#include "engine/World.h"

using namespace engine;

namespace {
constexpr float kDt = 1.0f / 60.0f;

// Records what its object was told, as "enter:Name" and "exit:Name".
struct Recorder : Behaviour {
    std::vector<std::string> calls;
    // Switches the collider off from inside the callback, so the engine meets the change while it
    // is still reporting that overlap.
    bool disableColliderOnEnter = false;
    void OnTriggerEnter(GameObject& other) override {
        calls.push_back("enter:" + other.Name());
        if (disableColliderOnEnter) {
            gameObject().GetComponent<BoxCollider>()->SetEnabled(false);
        }
    }
    void OnTriggerExit(GameObject& other) override { calls.push_back("exit:" + other.Name()); }
};

// Walks along x by a fixed step every Update, as workers do.
struct Walker : Behaviour {
    float speed = 0.0f;
    void Update() override { transform().Translate({speed, 0, 0}); }
};

// A trigger at the origin and a solid worker that walks up to it. The world comes first because
// the references after it bind to objects it creates; once a test destroys the point, point and
// pointLog must not be used again.
struct QueueHead {
    World world;
    GameObject& point = world.CreateObject("Point");
    GameObject& worker = world.CreateObject("Worker");
    Recorder& pointLog = point.AddComponent<Recorder>();
    Recorder& workerLog = worker.AddComponent<Recorder>();
    Walker& walker = worker.AddComponent<Walker>();
    BoxCollider& workerBox = worker.AddComponent<BoxCollider>();

    QueueHead() {
        point.SetTag("Point");
        point.AddComponent<BoxCollider>().isTrigger = true; // spans x -0.5..0.5
        worker.transform().SetPosition({-3, 0, 0});
    }
    // Walks until the worker is at x.
    void WalkTo(float x, float step = 0.25f) {
        walker.speed = x > worker.transform().Position().x ? step : -step;
        // The half-step tolerance ends the loop even if x is not a whole number of steps away.
        // From -3 to 0 at 0.25 takes 12 steps, each exact in binary, so the worker lands on 0.
        while (std::abs(worker.transform().Position().x - x) > step * 0.5f) {
            world.Step(kDt);
        }
        walker.speed = 0.0f;
        world.Step(kDt);
    }
};
} // namespace

TEST(Trigger, KinematicMoverEntersOnceAndBothSidesHear) {
    QueueHead s;
    s.WalkTo(0.0f);
    EXPECT_EQ(s.workerLog.calls, std::vector<std::string>{"enter:Point"});
    EXPECT_EQ(s.pointLog.calls, std::vector<std::string>{"enter:Worker"});
    for (int i = 0; i < 10; ++i) {
        s.world.Step(kDt); // standing inside does not repeat it
    }
    EXPECT_EQ(s.workerLog.calls.size(), 1u);

    s.WalkTo(3.0f);
    EXPECT_EQ(s.workerLog.calls, (std::vector<std::string>{"enter:Point", "exit:Point"}));
    s.WalkTo(0.0f);
    EXPECT_EQ(s.workerLog.calls, (std::vector<std::string>{"enter:Point", "exit:Point", "enter:Point"}))
        << "each new entry counts";
    EXPECT_EQ(s.pointLog.calls.size(), 3u);
}

TEST(Trigger, DisabledColliderNeitherEntersNorStays) {
    QueueHead s;
    s.workerBox.SetEnabled(false);
    s.WalkTo(0.0f);
    EXPECT_TRUE(s.workerLog.calls.empty());
    EXPECT_TRUE(s.pointLog.calls.empty());

    // The boxes already overlap here, so switching on counts as an entry at the next step without
    // any movement.
    s.workerBox.SetEnabled(true);
    s.world.Step(kDt);
    EXPECT_EQ(s.workerLog.calls, std::vector<std::string>{"enter:Point"});
    s.workerBox.SetEnabled(false);
    s.world.Step(kDt);
    EXPECT_EQ(s.workerLog.calls, (std::vector<std::string>{"enter:Point", "exit:Point"}))
        << "disabling leaves the trigger";
    EXPECT_EQ(s.pointLog.calls.back(), "exit:Worker");
}

TEST(Trigger, ColliderSwitchedOffOnEntryStartsItsWorkOnce) {
    // The worker's way: it turns its own collider off when it reaches the head
    // marker and back on far away, so it reports once per trip.
    QueueHead s;
    s.workerLog.disableColliderOnEnter = true;
    s.WalkTo(0.0f);
    s.WalkTo(3.0f);
    s.WalkTo(0.0f);
    const std::vector<std::string> oneTrip{"enter:Point", "exit:Point"};
    EXPECT_EQ(s.workerLog.calls, oneTrip) << "switching off is leaving; walking back in does nothing";
    // The collider comes back on 6 units out, clear of the trigger. On the way in the boxes meet
    // about 1 unit from the centre, with steps left to walk, so both the enter and the exit are
    // logged before WalkTo returns.
    s.WalkTo(6.0f);
    s.workerBox.SetEnabled(true);
    s.WalkTo(0.0f);
    EXPECT_EQ(s.workerLog.calls, (std::vector<std::string>{"enter:Point", "exit:Point", "enter:Point", "exit:Point"}));
}

TEST(Trigger, DeactivatedObjectsLeaveAndDestroyedOnesAreForgotten) {
    QueueHead s;
    s.WalkTo(0.0f);
    s.point.SetActive(false);
    s.world.Step(kDt);
    EXPECT_EQ(s.workerLog.calls, (std::vector<std::string>{"enter:Point", "exit:Point"}));
    EXPECT_EQ(s.pointLog.calls.size(), 1u) << "an inactive object's behaviours hear nothing";

    s.point.SetActive(true);
    s.world.Step(kDt);
    EXPECT_EQ(s.workerLog.calls.back(), "enter:Point");
    const std::size_t before = s.workerLog.calls.size();
    s.world.Destroy(s.point);
    // Two steps, so an exit that came one step late would show up as well.
    s.world.Step(kDt);
    s.world.Step(kDt);
    EXPECT_EQ(s.workerLog.calls.size(), before) << "no exit naming an object that no longer exists";
    EXPECT_EQ(Physics::Of(s.world).ColliderCount(), 1u);
    EXPECT_TRUE(s.workerBox.TouchCount() == 0u);
}

TEST(Trigger, TurnedBoxesOverlapByTheirTrueShape) {
    World world;
    GameObject& gate = world.CreateObject("Gate");
    auto& gateBox = gate.AddComponent<BoxCollider>();
    gateBox.isTrigger = true;
    gateBox.size = {4, 1, 0.2f};
    // Unturned, the wall covers x -2..2 and z -0.1..0.1; turned, x -0.1..0.1 and z -2..2. The
    // mover's 0.2 cube spans 1.4..1.6 on the axis it is moved along, so each position gives
    // opposite answers for the two shapes.
    gate.transform().SetEulerAngles({0, 90, 0}); // the thin wall now runs along z
    GameObject& mover = world.CreateObject("Mover");
    auto& log = mover.AddComponent<Recorder>();
    mover.AddComponent<BoxCollider>().size = glm::vec3(0.2f);
    mover.transform().SetPosition({1.5f, 0, 0}); // inside the unturned wall, outside the turned one
    world.Step(kDt);
    EXPECT_TRUE(log.calls.empty());
    mover.transform().SetPosition({0, 0, 1.5f});
    world.Step(kDt);
    EXPECT_EQ(log.calls, std::vector<std::string>{"enter:Gate"});
}

TEST(Trigger, TurningATriggerSolidEndsItsPairs) {
    QueueHead s;
    s.WalkTo(0.0f);
    auto& pointBox = *s.point.GetComponent<BoxCollider>();
    pointBox.isTrigger = false; // two solids now: nothing to report between them
    s.world.Step(kDt);
    s.world.Step(kDt);
    EXPECT_EQ(s.workerLog.calls, (std::vector<std::string>{"enter:Point", "exit:Point"}));
    EXPECT_TRUE(pointBox.TouchCount() == 0u);
    pointBox.isTrigger = true;
    s.world.Step(kDt);
    EXPECT_EQ(s.workerLog.calls.back(), "enter:Point");
}
