/*
 * Exercises the worker queue of a building: how places are given out, when the head is sent off,
 * and how the pace adapts to the length of the line. MakeQueue builds a queue outside any building
 * and fills it, and Dispatch performs one departure by marking the head as arrived and stepping a
 * frame. A departure needs both StartWorking and an expired countdown, and afterwards the
 * remaining workers move up. The last test uses the queue of a placed building instead, because it
 * needs items, piles and paths.
 */
#include "buildings/BuildingUnitScript.h"

#include "buildings/BuildingPathScript.h"
#include "support/BuildingFixture.h"
#include "workers/EmployeeScript.h"

// A queue on its own, with workers that stand in it. Dispatch happens in the frame in
// which the countdown falls below zero.
class BuildingUnitScriptTest : public BuildingFixture {
protected:
    BuildingScripts::BuildingUnitScript* unit = nullptr;
    std::vector<Helpers::EmployeeScript*> workers;

    // The object stays inactive until its fields are set, so the component starts with the test's
    // values. A zero countdown lets the first frame after StartWorking send the head.
    void MakeQueue(int count, float waitingFactor = 1.0f) {
        auto& o = world.CreateObject("Unit");
        o.SetActive(false);
        unit = &o.AddComponent<BuildingScripts::BuildingUnitScript>();
        unit->waitingFactor = waitingFactor;
        unit->timeToComplete = 0.0f;
        unit->_time = 0.0f; // the authored first countdown is checked on its own
        o.SetActive(true);
        for (int i = 0; i < count; ++i) {
            auto& w = world.CreateObject("Worker" + std::to_string(i));
            workers.push_back(&w.AddComponent<Helpers::EmployeeScript>());
            unit->AddToQueue(workers.back(), true);
        }
    }
    // One dispatch: the head reaches the marker and the countdown runs out.
    Helpers::EmployeeScript* Dispatch() {
        // The head is read before the frame because the dispatch removes it from the list. The
        // queue must not be empty here.
        auto* head = dynamic_cast<Helpers::EmployeeScript*>(unit->listOfEmployees.front());
        unit->StartWorking();
        driver.StepFrames(1);
        return head;
    }
};

TEST_F(BuildingUnitScriptTest, FreshWorkersEnterAtTheEntryPlaceAndReturningOnesAtTheEnd) {
    MakeQueue(3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(workers[static_cast<std::size_t>(i)]->_targetIndex, i);
        // Fresh workers get walking index 10 whatever their place in the line, while the target
        // index is that place.
        EXPECT_EQ(workers[static_cast<std::size_t>(i)]->_currentIndex, 10);
    }
    auto* head = Dispatch();
    EXPECT_EQ(head, workers[0]);
    EXPECT_EQ(unit->listOfEmployees.size(), 2u);
    EXPECT_EQ(workers[1]->_targetIndex, 0);
    EXPECT_EQ(workers[2]->_targetIndex, 1);
    head->_currentIndex = 4;
    // With false the worker keeps its walking index 4 and takes the end of the line, place 2
    // behind the two still waiting.
    unit->AddToQueue(head, false);
    EXPECT_EQ(head->_targetIndex, 2);
    EXPECT_EQ(head->_currentIndex, 4);
}

TEST_F(BuildingUnitScriptTest, NothingIsSentBeforeTheHeadReachesTheMarker) {
    MakeQueue(2);
    driver.StepFrames(30);
    EXPECT_EQ(unit->listOfEmployees.size(), 2u);
    unit->timeToComplete = 3.0f;
    unit->_time = 0.1f;
    Dispatch(); // the authored first countdown is 0.1 s
    EXPECT_EQ(unit->listOfEmployees.size(), 2u);
    // At 1/60 s a frame, 0.1 s is six frames. Dispatch used one, so six more make seven and bring
    // the countdown below zero.
    driver.StepFrames(6);
    EXPECT_EQ(unit->listOfEmployees.size(), 1u);
    // A departure clears the start mark and reloads the countdown from timeToComplete, so the next
    // one needs its own StartWorking.
    EXPECT_FALSE(unit->_isStart);
    EXPECT_FLOAT_EQ(unit->_time, 3.0f);
}

TEST_F(BuildingUnitScriptTest, LongQueueSpeedsUpToItsCapAndShortOneSlowsToOne) {
    MakeQueue(8, 2.0f);
    for (int i = 0; i < 400; ++i) {
        auto* head = Dispatch();
        unit->AddToQueue(head, false); // keeps more than five in the line
    }
    // The cap lies 150 above the authored factor: 2 + 150 = 152.
    EXPECT_FLOAT_EQ(unit->waitingFactor, 2.0f + 150.0f);

    // The line is held at one worker: an emptied queue gets its head back, a longer one is cut.
    // From 152 to 1 in 320 rounds needs a drop of at least about 0.47 per dispatch.
    for (int i = 0; i < 320; ++i) {
        auto* head = Dispatch();
        if (unit->listOfEmployees.empty()) {
            unit->AddToQueue(head, false);
        }
        if (unit->listOfEmployees.size() > 1) {
            unit->listOfEmployees.resize(1);
        }
    }
    EXPECT_FLOAT_EQ(unit->waitingFactor, 1.0f);
}

TEST_F(BuildingUnitScriptTest, CountdownRunsFasterWithTheFactors) {
    MakeQueue(8, 4.0f);
    gm->boostFactor = 2.0f;
    unit->_time = 1.0f;
    unit->StartWorking();
    // 1 s at factor 4 and boost 2 runs out in 1/8 s.
    driver.StepFrames(7);
    EXPECT_EQ(unit->listOfEmployees.size(), 8u);
    // At 1/60 s a frame, 1/8 s is 7.5 frames, so seven frames are too few and nine are enough.
    driver.StepFrames(2);
    EXPECT_EQ(unit->listOfEmployees.size(), 7u);
}

TEST_F(BuildingUnitScriptTest, FinishedBuildingSendsTheHeadInside) {
    Place(MakeBuilding(
        Generic(), {{"baseBricks", {1}}, {"roofBricks", {1}}, {"windowsWood", {1}}, {"mirrorObjects", {1}}}));
    MakeQueue(2);
    for (auto* w : workers) {
        BuildingScripts::BuildingManagerScript::Instance->AddEmployeeToUnit(w, 0, 0, true);
    }
    // The manager's own queue is used from here on, not the one MakeQueue built.
    auto* queue = BuildingScripts::BuildingManagerScript::Instance->workerGroup[0].buildingUnits[0];
    // A worker sent on a trip takes an item and a pile piece.
    queue->StartWorking();
    driver.StepFrames(10);
    EXPECT_EQ(workers[0]->employeeState, Managers::State::Forward);
    EXPECT_EQ(workers[0]->_targetObject, gm->bricks[0].listOfBricks[0]);
    EXPECT_EQ(BuildingScripts::BuildingManagerScript::Instance->workerGroup[0].tempObjects[0].brickCount, 1);
    // One of the four items is already with the first worker, so four requests run past the last
    // of the remaining three.
    Take(4);
    gm->GetCurrentBrick(0);
    ASSERT_TRUE(gm->IsBuildingCompleted());
    queue->StartWorking();
    // The first departure reloaded the countdown, so it is zeroed to send the second worker at
    // once.
    queue->_time = 0.0f;
    driver.StepFrames(2);
    EXPECT_EQ(workers[1]->employeeState, Managers::State::None);
    EXPECT_EQ(workers[1]->ForwardPath, BuildingScripts::BuildingManagerScript::Instance->workerGroup[0]
                                           .buildingPaths[0]
                                           ->pathTowardsInsideBuilding);
}
