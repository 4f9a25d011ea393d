#include "buildings/BuildingManagerScript.h"
#include "buildings/BuildingUnitScript.h"
#include "engine/PreferenceStore.h"
#include "scenario/GameRun.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using scenario::GameRun;

// A relaunch mid-building shows the saved items of every group at once after the
// start pause, and work carries on with the next item.
TEST(Relaunch, MidBuildingRestoresEveryGroupAndCarriesOn) {
    GameRun run(true);
    ASSERT_TRUE(run.Start());
    run.Runner().RunFor(240.0);
    std::vector<int> placed;
    for (const Managers::Bricks& b : GameRun::GM()->bricks) {
        placed.push_back(b.currentBrickIndex);
    }
    ASSERT_GT(placed[0], 5);
    ASSERT_TRUE(run.Relaunch());
    // WaitForStart returns the frame the start sequence ended: 0.25 s after loading.
    ASSERT_EQ(GameRun::GM()->bricks.size(), placed.size());
    for (std::size_t g = 0; g < placed.size(); ++g) {
        EXPECT_EQ(GameRun::GM()->bricks[g].currentBrickIndex, placed[g]) << "group " << g;
        EXPECT_EQ(GameRun::VisibleItems(static_cast<int>(g)), placed[g]) << "group " << g;
    }
    const Managers::Bricks& group = GameRun::GM()->bricks[0];
    engine::GameObject* next = group.listOfBricks[static_cast<std::size_t>(placed[0])];
    EXPECT_FALSE(next->ActiveSelf());
    ASSERT_TRUE(run.Runner().RunUntil([&] { return next->ActiveSelf(); }, 120.0));
    // Two workers may place theirs in the same frame: the next item and the one after.
    EXPECT_GE(GameRun::VisibleItems(0), placed[0] + 1);
    EXPECT_LE(GameRun::VisibleItems(0), placed[0] + 2);
}

// Pausing writes the whole play state and makes it durable: another reader of the
// file sees it before anything else happens.
TEST(Relaunch, PausingWritesThePlayStateAndFlushes) {
    GameRun run(true);
    ASSERT_TRUE(run.Start());
    run.Runner().RunFor(120.0);
    Managers::GameManager& gm = *GameRun::GM();
    gm.UpdateDiamonds(7);
    run.Runner().Pause();
    auto reader = engine::PreferenceStore::Open(run.Dir() / "preferences.db");
    DataManager::SetStore(reader.get());
    DataManager view;
    EXPECT_EQ(view.TotalMoney().ToJson(), gm.totalMoney.ToJson());
    EXPECT_EQ(view.TotalDiamonds(), gm.totalDiamonds);
    EXPECT_EQ(view.TotalEmployeesUnlocked(), gm._totalEmployeesUnlocked);
    EXPECT_EQ(view.EmployeeCountUpgradeAmount().ToJson(), gm.currentEmployeeCountPrice().ToJson());
    EXPECT_EQ(view.EmployeeCurrentEarningAmount().ToJson(), gm.currentEarningAmount.ToJson());
    EXPECT_EQ(view.CurrentBrickIndex(0), gm.bricks[0].currentBrickIndex);
    EXPECT_EQ(view.MultiplyFactor("CountIndex"), gm.countIndex());
    EXPECT_FLOAT_EQ(view.TimeToUpgrade("timeToUpdateCountFactor"), gm.timeToUpdateCountFactor());
    EXPECT_FLOAT_EQ(view.EmployeeCurrentSpeed(), gm.employeeSpeed);
    DataManager::SetStore(&run.Runner().Session().Store());
}

} // namespace

namespace {

// Without a running booster, a high worker-count level shortens every queue's wait
// at the next start.
TEST(Relaunch, AHighWorkerLevelShortensTheQueueWaitAtTheNextStart) {
    for (const auto& [level, wait] : {std::pair{30, 0.2f}, std::pair{40, 0.12f}, std::pair{10, 3.0f}}) {
        GameRun run;
        ASSERT_TRUE(run.Start());
        GameRun::GM()->countIndex() = level;
        run.Runner().Pause();
        ASSERT_TRUE(run.Relaunch());
        for (const auto& group : BuildingScripts::BuildingManagerScript::Instance->workerGroup) {
            for (const auto* unit : group.buildingUnits) {
                EXPECT_FLOAT_EQ(unit->timeToComplete, wait) << "level " << level;
            }
        }
    }
}

} // namespace
