#include "buildings/BuildingOrderManager.h"
#include "economy/Preferences.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "scenario/GameRun.h"
#include "scenes/MainScene.h"
#include "workers/EmployeeScript.h"
#include "workers/EmployeeSpawner.h"

#include <gtest/gtest.h>

namespace {

using scenario::GameRun;

TEST(FirstLandmark, FreshInstallStartsAtTheBeginningWithTheScenePrices) {
    GameRun run;
    ASSERT_TRUE(run.Start());
    Managers::GameManager& gm = *GameRun::GM();
    EXPECT_EQ(gm.totalMoney.ToString(), "0");
    EXPECT_EQ(gm.currentLevel, 0);
    EXPECT_EQ(gm.CurrentWorkingIndex, 0);
    EXPECT_EQ(gm._totalEmployeesUnlocked, 1);
    EXPECT_EQ(gm.currentEmployeeCountPrice().ToString(),
              scenes::MainScene::startingEmployeeCountUpgradePrice.ToString());
    EXPECT_EQ(gm.currentEarningUpgradePrice().ToString(),
              scenes::MainScene::startingEarningUpgradePrice.ToString());
    EXPECT_EQ(gm.currentSpeedUpgradePrice().ToString(),
              scenes::MainScene::startingSpeedUpgradePrice.ToString());
    EXPECT_EQ(DataManager::Instance->IsFirstTimeStart(), 1);
    EXPECT_GT(gm.GetTotalBricksCount(), 0);
    // The first bus brings the one worker.
    EXPECT_TRUE(
        run.Runner().RunUntil([] { return Managers::EmployeeSpawner::Instance->employeeCount == 1; }, 60.0));
}

// The simple player finishes the first landmark, the crew walks in, and the next
// landmark of the order is loaded in its place.
TEST(FirstLandmark, AutoplayBuildsItAndTheNextLandmarkLoads) {
    GameRun run(true);
    ASSERT_TRUE(run.Start());
    const int total = GameRun::GM()->GetTotalBricksCount();
    const int firstNumber = Managers::BuildingOrderManager::Instance->getMyBuildingNumber(0);
    const std::size_t unsaved = engine::CrashLog().Count("no saved state");
    // The game manager of the reloaded scene starts on the next landmark, not complete.
    ASSERT_TRUE(run.Runner().RunUntil(
        [] {
            const Managers::GameManager* gm = GameRun::GM();
            return gm != nullptr && gm->CurrentWorkingIndex == 1 && gm->flagDownloaded &&
                   !gm->IsBuildingCompleted();
        },
        1200.0))
        << run.Runner().Report().ToJson().dump();
    // Leaving the scene disables all of it before destroying any of it, so the game
    // manager's save on disable still finds the saved state.
    EXPECT_EQ(engine::CrashLog().Count("no saved state"), unsaved);
    const app::RunReport report = run.Runner().Report();
    ASSERT_EQ(report.completed.size(), 1U);
    EXPECT_EQ(report.completed[0].number, firstNumber);
    EXPECT_EQ(report.itemsPlaced, total);
    EXPECT_EQ(report.building, Managers::BuildingOrderManager::Instance->getMyBuildingNumber(1));
    // The run goes on counting on the second landmark.
    run.Runner().RunFor(60.0);
    const app::RunReport later = run.Runner().Report();
    EXPECT_GT(later.itemsPlacedInBuilding, 0);
    EXPECT_EQ(later.itemsPlaced, total + later.itemsPlacedInBuilding);
    EXPECT_EQ(later.buildingsCompleted, 1);
    // The move on was saved: a relaunch opens the second landmark from its start.
    ASSERT_TRUE(run.Relaunch());
    EXPECT_EQ(GameRun::GM()->CurrentWorkingIndex, 1);
    EXPECT_EQ(GameRun::VisibleItems(0), later.itemsPlacedInBuilding);
}

} // namespace

namespace {

// What a player sees of the first minutes: the first bricks stand above the ground,
// and a worker carries a brick of the size it was made with, not a unit cube.
TEST(FirstLandmark, PlacedBricksShowAboveGroundAndCarriedBricksKeepTheirSize) {
    GameRun run;
    ASSERT_TRUE(run.Start());
    Helpers::EmployeeScript* worker = nullptr;
    run.Runner().RunUntil(
        [&worker] {
            for (auto* w : GameRun::GM()->world().FindObjectsOfType<Helpers::EmployeeScript>()) {
                if (w->brickObject != nullptr && w->brickObject->ActiveSelf()) {
                    worker = w;
                    return true;
                }
            }
            return false;
        },
        120.0);
    ASSERT_NE(worker, nullptr);
    const glm::vec3 carried = worker->brickObject->transform().LocalScale();
    EXPECT_LT(carried.y, 0.5f);
    EXPECT_LT(carried.z, 0.5f);

    ASSERT_TRUE(run.Runner().RunUntil([] { return GameRun::VisibleItems(0) >= 3; }, 300.0));
    for (const engine::GameObject* item : GameRun::GM()->bricks[0].listOfBricks) {
        if (item->ActiveSelf()) {
            const engine::Transform& t = item->transform();
            EXPECT_GE(t.Position().y + 0.5f * t.LossyScale().y, 0.0f) << item->Path() << " is under the ground";
        }
    }
}

// The start-up log names the length of the building order once for every scene load.
TEST(FirstLandmark, EverySceneLoadLogsTheLengthOfTheOrderOnce) {
    engine::EngineLog().Clear();
    GameRun run;
    ASSERT_TRUE(run.Start());
    const std::string line =
        "Total building are " +
        std::to_string(Managers::BuildingOrderManager::EntryCount(Preferences::Instance().Building_order()));
    EXPECT_EQ(engine::EngineLog().Count("Total building are "), 1U);
    EXPECT_EQ(engine::EngineLog().Count(line), 1U);
    ASSERT_TRUE(run.Relaunch());
    run.Runner().RunFor(5.0);
    EXPECT_EQ(engine::EngineLog().Count("Total building are "), 2U);
}

} // namespace
