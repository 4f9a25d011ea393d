#include "engine/Animator.h"
#include "workers/BrickMovementScript.h"
#include "workers/CrewFixture.h"

#include <gtest/gtest.h>

namespace {

// One worker walking a path made in code towards an item, with the game manager of
// the fixture paying for what it places.
class Walker : public CrewFixture {
protected:
    void SetUp() override {
        CrewFixture::SetUp();
        engine::GameObject& o = world.CreateObject("Worker");
        o.AddComponent<engine::Animator>();
        worker = &o.AddComponent<Helpers::EmployeeScript>();
        item = &world.CreateObject("Item");
        item->SetActive(false);
        exit = Point(o, {0.0f, 0.0f, -5.0f});
        exit->SetParent(nullptr);
        driver.StepFrames(1);
    }

    void Walk(const std::vector<glm::vec3>& path, bool winding, glm::vec3 itemAt) {
        item->transform().SetPosition(itemAt);
        worker->ForwardPath.clear();
        for (const glm::vec3& p : path) {
            engine::GameObject& w = world.CreateObject("Waypoint");
            w.transform().SetPosition(p);
            worker->ForwardPath.push_back(&w.transform());
        }
        worker->transform().SetPosition({0.0f, 0.0f, 0.0f});
        worker->ExitPoint = exit;
        worker->EmployeeHeight = nullptr;
        worker->_isRotate = winding;
        worker->_brickPlaceDistance = 2.0f;
        worker->_targetObject = item;
        worker->_currentIndex = 0;
        worker->employeeState = Managers::State::Forward;
        gm->totalMoney = Money();
    }

    // Steps until the item shows; where the worker stood then.
    glm::vec3 UntilPlaced() {
        EXPECT_TRUE(driver.RunUntil([&] { return item->ActiveSelf(); }, 60 * 60));
        return worker->transform().Position();
    }

    Helpers::EmployeeScript* worker = nullptr;
    engine::GameObject* item = nullptr;
    engine::Transform* exit = nullptr;
};

TEST_F(Walker, AWindingPathPlacesInPassingWithinReachAndPaysOnce) {
    Walk({{10.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 10.0f}}, true, {5.0f, 0.0f, 1.5f});
    const glm::vec3 at = UntilPlaced();
    EXPECT_LE(glm::length(at - item->transform().Position()), 2.0f);
    // The first frame within reach: one step earlier it was still out of reach.
    const float step = gm->CurrentSpeed / 60.0f;
    EXPECT_GT(glm::length(at - glm::vec3(step, 0, 0) - item->transform().Position()), 2.0f);
    EXPECT_EQ(worker->employeeState, Managers::State::Forward);
    ASSERT_TRUE(driver.RunUntil([&] { return worker->employeeState == Managers::State::Exit; }, 60 * 60));
    EXPECT_NEAR(glm::length(worker->transform().Position() - glm::vec3(10, 0, 10)), 0.0f, 0.1f);
    driver.RunFor(1.0);
    EXPECT_EQ(gm->totalMoney.ToString(), "500");
}

TEST_F(Walker, AWindingPathThatNeverComesCloseEnoughPlacesAtItsEnd) {
    Walk({{10.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 4.0f}}, true, {5.0f, 0.0f, 8.0f});
    const glm::vec3 at = UntilPlaced();
    EXPECT_NEAR(glm::length(at - glm::vec3(10, 0, 4)), 0.0f, 0.1f);
    EXPECT_EQ(worker->employeeState, Managers::State::Exit);
    driver.RunFor(1.0);
    EXPECT_EQ(gm->totalMoney.ToString(), "500");
}

TEST_F(Walker, AStraightPathWalksToTheItemAndPlacesItWithinOne) {
    Walk({{0.0f, 0.0f, 6.0f}}, false, {3.0f, 2.0f, 6.0f});
    const glm::vec3 at = UntilPlaced();
    // Walking at its own height (no floor position given) to the spot under the item.
    EXPECT_LE(glm::length(at - glm::vec3(3.0f, 0.0f, 6.0f)), 1.0f);
    EXPECT_EQ(worker->employeeState, Managers::State::Exit);
    driver.RunFor(1.0);
    EXPECT_EQ(gm->totalMoney.ToString(), "500");
}

TEST_F(Walker, ABoostSpeedsTheAnimationNotTheWalk) {
    Walk({{0.0f, 0.0f, 60.0f}}, false, {0.0f, 0.0f, 70.0f});
    gm->SetBoostFactors(2.0f, 100.0f);
    gm->CurrentSpeed = 3.0f;
    driver.RunFor(1.0);
    EXPECT_FLOAT_EQ(worker->gameObject().GetComponent<engine::Animator>()->speed, 2.0f);
    EXPECT_NEAR(worker->transform().Position().z, 3.0f, 3.0f / 60.0f + 1e-4f);
}

// Each waypoint reached turns the worker towards the next, level, over the turn time
// (shortened by a boost), and a new turn starts from wherever the last one got to.
TEST_F(Walker, AtEachWaypointTheWorkerTurnsLevelTowardsTheNext) {
    Walk({{0.0f, 0.0f, 2.0f}, {20.0f, 3.0f, 2.0f}}, false, {20.0f, 3.0f, 2.0f});
    gm->SetBoostFactors(2.0f, 100.0f);
    engine::Transform& t = worker->transform();
    ASSERT_TRUE(driver.RunUntil([&] { return worker->_currentIndex == 1; }, 60 * 60));
    const glm::vec3 before = t.Forward();
    driver.StepFrames(1); // a turn asked for while the crew moves starts on the next frame
    const glm::vec3 partway = t.Forward();
    EXPECT_GT(partway.x, before.x + 0.05f) << "turning, not jumping";
    EXPECT_LT(partway.x, 0.99f);
    driver.RunFor(Helpers::EmployeeScript::turnSeconds / 2.0f + 1.0f / 60.0f);
    EXPECT_NEAR(t.Forward().x, 1.0f, 1e-4f) << "facing +x once the turn time, halved by the boost, is over";
    EXPECT_NEAR(t.Forward().y, 0.0f, 1e-4f) << "level: about the vertical axis only";

    // Put away mid-turn, it is found facing where it was turning to.
    worker->RotateTowardsTarget({0.0f, 0.0f, -50.0f});
    worker->gameObject().SetActive(false);
    EXPECT_NEAR(t.Forward().z, -1.0f, 1e-4f);
}

} // namespace

namespace {

// More pieces wanted than the pool holds hands out a piece still in flight: the item
// it was thrown at shows at once instead of staying hidden for ever.
TEST_F(CrewFixture, APieceTakenAgainInFlightShowsItsFirstItem) {
    engine::GameObject& pieceObject = world.CreateObject("Piece");
    auto& piece = pieceObject.AddComponent<Helpers::BrickMovementScript>();
    engine::GameObject& first = world.CreateObject("First");
    engine::GameObject& second = world.CreateObject("Second");
    first.SetActive(false);
    second.SetActive(false);
    first.transform().SetPosition({0.0f, 10.0f, 0.0f});
    second.transform().SetPosition({0.0f, -10.0f, 0.0f});
    piece.SetBrickPosition(&first, first.transform().Position());
    driver.StepFrames(2);
    EXPECT_FALSE(first.ActiveSelf());
    piece.SetBrickPosition(&second, second.transform().Position());
    EXPECT_TRUE(first.ActiveSelf());
    ASSERT_TRUE(driver.RunUntil([&] { return second.ActiveSelf(); }, 600));
    EXPECT_FALSE(pieceObject.ActiveSelf());
    EXPECT_EQ(pieceObject.transform().Position(), Helpers::BrickMovementScript::parkedAt);
}

} // namespace
