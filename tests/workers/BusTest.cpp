#include "workers/CrewFixture.h"

#include <gtest/gtest.h>

namespace {

using Crew = CrewFixture;

TEST_F(Crew, TheCrewIsMadeHiddenAndNamedInOrder) {
    MakeCrew(4, {1}, false, false);
    ASSERT_EQ(spawner->employeeList.size(), 4U);
    EXPECT_EQ(spawner->employeeList[3]->gameObject().Name(), "Employee 3");
    EXPECT_EQ(ActiveWorkers(), 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NE(spawner->GetEmployee(), nullptr);
    }
    EXPECT_EQ(spawner->GetEmployee(), nullptr);
}

// Two groups starting with five workers: two each, the fifth stays at home.
TEST_F(Crew, TwoGroupsShareTheFirstCrewEvenly) {
    MakeCrew(20, {1, 1}, false, true);
    spawner->SpawnEmployeeBuss(5);
    EXPECT_EQ(groups[0]->_spawnEmployeeCount, 2);
    EXPECT_EQ(groups[1]->_spawnEmployeeCount, 2);
    driver.RunFor(10.0);
    EXPECT_EQ(Arrived(), 4);
    // Later requests go whole to one group at a time.
    spawner->SpawnEmployeeBuss(1);
    EXPECT_EQ(groups[0]->_spawnEmployeeCount, 1);
    EXPECT_EQ(groups[1]->_spawnEmployeeCount, 0);
}

// Three buses on several paths with seven workers: two per bus; the next upgrade's
// worker waits for bus 0, the one after for bus 1.
TEST_F(Crew, SeveralPathsShareTheFirstCrewByBus) {
    MakeCrew(20, {3}, true, false);
    spawner->SpawnEmployeeBuss(7);
    EXPECT_EQ(groups[0]->newSpawnEmployees, (std::vector<int>{2, 2, 2}));
    driver.RunFor(10.0);
    EXPECT_EQ(Arrived(), 6);
    EXPECT_EQ(groups[0]->newSpawnEmployees, (std::vector<int>{0, 0, 0}));
    driver.RunFor(10.0); // the buses are gone again
    spawner->SpawnEmployeeBuss(1);
    EXPECT_EQ(groups[0]->newSpawnEmployees, (std::vector<int>{1, 0, 0}));
    spawner->SpawnEmployeeBuss(1);
    EXPECT_EQ(groups[0]->newSpawnEmployees, (std::vector<int>{1, 1, 0}));
    EXPECT_TRUE(groups[0]->buss[0]->gameObject().ActiveSelf());
    EXPECT_TRUE(groups[0]->buss[1]->gameObject().ActiveSelf());
    EXPECT_FALSE(groups[0]->buss[2]->gameObject().ActiveSelf());
    driver.RunFor(10.0);
    EXPECT_EQ(Arrived(), 8);
}

// A bus with four workers lets them off 0.3 s apart and waits (4 + 1) × 0.3 s.
TEST_F(Crew, ABusWithFourWorkersWaitsOneAndAHalfSeconds) {
    MakeCrew(20, {1}, false, false);
    Helpers::BussScript& bus = *groups[0]->buss[0];
    spawner->SpawnEmployeeBuss(4);
    ASSERT_TRUE(driver.RunUntil([&] { return bus._reachToTarget; }, 600));
    const double arrived = world.time().time;
    std::vector<double> offAt;
    int seen = 0;
    ASSERT_TRUE(driver.RunUntil(
        [&] {
            if (Arrived() > seen) {
                seen = Arrived();
                offAt.push_back(world.time().time - arrived);
            }
            return bus.direction == Direction::Going;
        },
        600));
    EXPECT_NEAR(world.time().time - arrived, 1.5, 1.0 / 60.0 + 1e-6);
    ASSERT_EQ(offAt.size(), 4U);
    for (std::size_t i = 1; i < offAt.size(); ++i) {
        EXPECT_NEAR(offAt[i] - offAt[i - 1], 0.3, 1.0 / 60.0 + 1e-6);
    }
}

TEST_F(Crew, ABusSetOffDuringABoostDrivesAtDoubleSpeedAllTheWay) {
    MakeCrew(20, {1}, false, false);
    Helpers::BussScript& bus = *groups[0]->buss[0];
    gm->SetBoostFactors(2.0f, 5.0f);
    spawner->SpawnEmployeeBuss(1);
    EXPECT_EQ(bus._boostFactor, 2);
    driver.RunFor(0.5);
    // At single speed it would be near -15; one frame goes to activation.
    EXPECT_NEAR(bus.transform().Position().x, -20.0f + 10.0f * 2.0f * 0.5f, 0.5f);
    driver.RunFor(6.0); // the booster has ended, the bus keeps its speed
    EXPECT_EQ(bus._boostFactor, 2);
}

// One path: an upgrade while the bus drives in rides along; one while it unloads or
// drives away is paid for, so the next trip brings it.
TEST_F(Crew, WorkersBoughtWhileTheBusIsBusyAllArrive) {
    MakeCrew(20, {1}, false, false);
    Helpers::BussScript& bus = *groups[0]->buss[0];
    spawner->SpawnEmployeeBuss(2);
    driver.RunFor(0.5);
    spawner->SpawnEmployeeBuss(1); // driving in
    EXPECT_EQ(groups[0]->_spawnEmployeeCount, 3);
    ASSERT_TRUE(driver.RunUntil([&] { return bus._reachToTarget; }, 600));
    spawner->SpawnEmployeeBuss(1); // unloading
    ASSERT_TRUE(driver.RunUntil([&] { return bus.direction == Direction::Going; }, 600));
    driver.StepFrames(1);
    spawner->SpawnEmployeeBuss(1); // driving away
    driver.RunFor(20.0);
    EXPECT_EQ(Arrived(), 5);
    EXPECT_FALSE(groups[0]->_isBussSpawn);
}

} // namespace
