/*
 * Follows a building from its first brick to the move to the next one. GetCurrentBrick hands out a
 * group's bricks in order and then its door and window items, and on the way it changes the look,
 * the floor and the ramps. A group becomes complete on the request after its last item, and the
 * building once its groups are complete. ShowCompleteEffect then advances the building order, or
 * offers a reset at its end. Because progress depends on the number of requests, the tests count
 * them exactly.
 */
#include "buildings/BuildingCompleteScript.h"
#include "buildings/BuildingOrnamentScript.h"
#include "engine/MeshRenderer.h"
#include "support/BuildingFixture.h"

class BrickProgressionTest : public BuildingFixture {
protected:
    // The look the workers carry after each hand-out.
    std::vector<std::string> LooksWhileTaking(int n) {
        // The look is recorded after the request, so entry i belongs to hand-out i + 1.
        std::vector<std::string> looks;
        for (int i = 0; i < n; ++i) {
            gm->GetCurrentBrick(0);
            looks.push_back(gm->tempBrickMaterial.name);
        }
        return looks;
    }
    // Generic layer with the brick batches in baseBricks.
    void PlaceBatches(const std::vector<int>& sizes) {
        // Roof, wood and mirror get one item each, so a test varies nothing but the base batches.
        Place(MakeBuilding(
            Generic(),
            {{"baseBricks", sizes}, {"roofBricks", {1}}, {"windowsWood", {1}}, {"mirrorObjects", {1}}}));
        gm->ChangeBrickMesh(0); // the start sequence reads the first look
    }
};

TEST_F(BrickProgressionTest, LookChangesWhenTheFirstBrickOfTheNextBatchIsHandedOut) {
    struct Case {
        std::vector<int> batches;
        int changeAt; // 1-based hand-out that brings the second look
    } cases[] = {{{4, 6}, 5}, {{10, 5}, 11}};
    for (const auto& c : cases) {
        Restart();
        PlaceBatches(c.batches);
        EXPECT_EQ(gm->tempBrickMaterial.name, "baseBricks0");
        int total = c.batches[0] + c.batches[1];
        auto looks = LooksWhileTaking(total);
        for (int i = 0; i < total; ++i) {
            // For batches 4+6, i = 3 is hand-out 4 and keeps the first look, while i = 4 is
            // hand-out 5 and brings the second.
            EXPECT_EQ(looks[static_cast<std::size_t>(i)], i + 1 < c.changeAt ? "baseBricks0" : "baseBricks1")
                << "hand-out " << i + 1 << " of batches " << c.batches[0] << "+" << c.batches[1];
        }
    }
}

TEST_F(BrickProgressionTest, HalfBrickWidthIsReadWithinTolerance) {
    PlaceBatches({1, 1, 1});
    struct Case {
        float scaleX;
        float width;
    } cases[] = {{0.52f, 0.5f}, {0.5f, 0.5f}, {0.45f, 0.5f}, {0.6f, 1.0f}, {1.0f, 1.0f}};
    for (const auto& c : cases) {
        auto& b = gm->bricks[0];
        b.listOfBricks[1]->transform().SetLocalScale({c.scaleX, 0.5f, 0.5f});
        // The index must point at the brick scaled above, so that ChangeBrickMesh measures that
        // one. Scales 0.45 to 0.52 are read as a half brick and 0.6 already as a full one.
        b.currentBrickIndex = 1;
        gm->ChangeBrickMesh(0);
        EXPECT_FLOAT_EQ(gm->BrickXSize, c.width) << c.scaleX;
    }
}

TEST_F(BrickProgressionTest, FloorStartsMoveTheGroupAndItsRamps) {
    Place(MakeBuilding(
        Generic(),
        {{"baseBricks", {40}}, {"stairsBricks", {40}}, {"roofBricks", {40}}, {"windowsWood", {1}}}));
    // Each entry is the index of the first item of a floor, the running sum of the list sizes: 0,
    // 40, 80 and 120, where the wood begins.
    ASSERT_EQ(Group().floorIndexList, (std::vector<int>{0, 40, 80, 120}));
    auto& ramps = Group().rampsList;
    Take(1);
    EXPECT_EQ(gm->bricks[0].currentFloorIndex, 0);
    EXPECT_TRUE(ramps[0]->ActiveSelf());
    Take(39);
    // 40 bricks are out, but their indices are 0 to 39, so floor 1 has not begun and its ramp is
    // still hidden.
    EXPECT_FALSE(ramps[1]->ActiveSelf());
    Take(1); // brick 40 starts floor 1
    EXPECT_EQ(gm->bricks[0].currentFloorIndex, 1);
    EXPECT_TRUE(ramps[1]->ActiveSelf());
    EXPECT_TRUE(ramps[0]->ActiveSelf()); // the roof path keeps earlier ramps
    // With 41 bricks out, 40 more make 81. The last of them has index 80, the start of floor 2.
    Take(40);
    EXPECT_EQ(gm->bricks[0].currentFloorIndex, 2);
}

TEST_F(BrickProgressionTest, MirrorStageHidesEveryRampThenShowsItsOwn) {
    Place(MakeBuilding(
        Generic(), {{"baseBricks", {2}}, {"roofBricks", {2}}, {"windowsWood", {2}}, {"mirrorObjects", {2}}}));
    auto& ramps = Group().rampsList;
    // 2 base, 2 roof and 2 wood items use up three floors, and the ramps add up. The seventh item
    // has index 6, where the mirror floor starts.
    Take(6);
    EXPECT_TRUE(ramps[0]->ActiveSelf() && ramps[1]->ActiveSelf() && ramps[2]->ActiveSelf());
    Take(1); // first mirror piece
    EXPECT_EQ(gm->bricks[0].currentFloorIndex, 3);
    EXPECT_FALSE(ramps[0]->ActiveSelf());
    EXPECT_FALSE(ramps[1]->ActiveSelf());
    EXPECT_FALSE(ramps[2]->ActiveSelf());
    EXPECT_TRUE(ramps[3]->ActiveSelf());
    driver.RunFor(8.5); // the delayed hiding of the previous ramp changes nothing more
    EXPECT_TRUE(ramps[3]->ActiveSelf());
    EXPECT_FALSE(ramps[2]->ActiveSelf());
}

TEST_F(BrickProgressionTest, WoodItemsFollowTheBricksAndTheFirstShowsTheWoodPile) {
    Place(MakeBuilding(
        Generic(), {{"baseBricks", {3}}, {"roofBricks", {2}}, {"windowsWood", {2}}, {"mirrorObjects", {1}}}));
    auto& b = gm->bricks[0];
    engine::GameObject* bricksPile = Find("Pile/Bricks");
    engine::GameObject* woodPile = Find("Pile/Wood");
    // The 3 base and 2 roof bricks come before any wood item.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(gm->GetCurrentBrick(0), b.listOfBricks[static_cast<std::size_t>(i)]);
    }
    EXPECT_FALSE(b.isWoodWorkingStart);
    EXPECT_TRUE(bricksPile->ActiveSelf());
    EXPECT_EQ(gm->GetCurrentBrick(0), b.listOfDoorAndWindows[0]);
    EXPECT_TRUE(b.isWoodWorkingStart);
    EXPECT_FALSE(bricksPile->ActiveSelf());
    EXPECT_TRUE(woodPile->ActiveSelf());
    // The index runs on through both lists: 5 bricks plus the first wood item make 6.
    EXPECT_EQ(b.currentBrickIndex, 6);
    EXPECT_EQ(gm->GetCurrentBrick(0), b.listOfDoorAndWindows[1]);
    EXPECT_EQ(gm->GetCurrentBrick(0), b.listOfDoorAndWindows[2]);
    EXPECT_EQ(b.currentBrickIndex, 8);
    // All 8 items are out, yet completion is noted only when a further request finds nothing left.
    EXPECT_FALSE(gm->IsBuildingCompleted());
    EXPECT_EQ(gm->GetCurrentBrick(0), nullptr);
    EXPECT_TRUE(b.isPortionComplete);
    EXPECT_TRUE(gm->IsBuildingCompleted());
    EXPECT_EQ(gm->GetCurrentBrick(0), nullptr); // asking again changes nothing
    EXPECT_EQ(b.currentBrickIndex, 8);
}

TEST_F(BrickProgressionTest, ReplayOfFortyFiveSavedItemsEndsWhereCarryingWould) {
    // 39 bricks, 4 wood and 3 mirror items make 46, so 45 hand-outs stop one item short of the
    // end.
    const std::map<std::string, std::vector<int>> lists = {
        {"baseBricks", {10, 8}}, {"roofBricks", {12, 9}}, {"windowsWood", {4}}, {"mirrorObjects", {3}}};
    // Carried one by one...
    Place(MakeBuilding(Generic(), lists));
    gm->ChangeBrickMesh(0);
    std::vector<engine::GameObject*> carried;
    for (int i = 0; i < 45; ++i) {
        carried.push_back(gm->GetCurrentBrick(0));
    }
    // The expected values are copied before Restart, because the second run works on newly placed
    // groups.
    const auto expectFloor = gm->bricks[0].currentFloorIndex;
    const auto expectLook = gm->tempBrickMaterial;
    const auto expectBatches = Group().indexList;
    std::vector<bool> expectRamps;
    for (auto* r : Group().rampsList) {
        expectRamps.push_back(r->ActiveSelf());
    }

    // ...and replayed at once from a saved count on a fresh screen.
    Restart();
    Place(MakeBuilding(Generic(), lists));
    gm->bricks[0].LastBrickIndex = 45;
    gm->ChangeBrickMesh(0);
    // The replay goes through the same GetCurrentBrick as carrying does, so floor, look, batches
    // and ramps follow from the requests and need not be restored one by one.
    for (int i = 0; i < gm->bricks[0].LastBrickIndex; ++i) {
        if (engine::GameObject* item = gm->GetCurrentBrick(0)) {
            item->SetActive(true);
        }
    }
    EXPECT_EQ(gm->bricks[0].currentBrickIndex, 45);
    EXPECT_EQ(gm->bricks[0].currentFloorIndex, expectFloor);
    EXPECT_EQ(expectFloor, 3); // 45 = 39 bricks + 4 wood + 2 mirror: in the mirror stage
    EXPECT_EQ(gm->tempBrickMaterial, expectLook);
    EXPECT_EQ(expectLook.name, "roofBricks1");
    EXPECT_EQ(Group().indexList, expectBatches);
    // After 39 bricks the batches of 10, 8 and 12 are used up and gone from the front; the last
    // roof batch of 9 remains.
    EXPECT_EQ(Group().indexList, (std::deque<int>{9})); // the batch being laid stays at the front
    for (std::size_t k = 0; k < expectRamps.size(); ++k) {
        EXPECT_EQ(Group().rampsList[k]->ActiveSelf(), expectRamps[k]) << "ramp " << k;
    }
    EXPECT_TRUE(gm->bricks[0].isWoodWorkingStart);
}

TEST_F(BrickProgressionTest, LastDoorItemOpensTheDoorsHalfASecondAfterItAppears) {
    Place(MakeBuilding(
        Generic(), {{"baseBricks", {2}}, {"roofBricks", {1}}, {"windowsWood", {1}}, {"mirrorObjects", {1}}}));
    // The script that opens the doors sits on the last item of the door list, here the single
    // mirror piece.
    engine::GameObject* last = gm->bricks[0].listOfDoorAndWindows.back();
    auto* complete = last->GetComponent<BuildingScripts::BuildingCompleteScript>();
    ASSERT_NE(complete, nullptr);
    EXPECT_EQ(complete->task, BuildingScripts::MyTask::OpenDoor);
    // Shown by a replay: nothing turns before the half second.
    Take(5);
    // Activating the item starts the delay; handing it out with Take above does not show it.
    last->SetActive(true);
    engine::Transform& door = Find("Door")->transform();
    driver.RunFor(0.45);
    EXPECT_NEAR(door.LocalEulerAngles().y, 0.0f, 0.01f);
    // 0.45 + 1.2 = 1.65 s after the item appeared, the half second and the turn to 90 degrees are
    // both over.
    driver.RunFor(1.2);
    EXPECT_NEAR(door.LocalEulerAngles().y, 90.0f, 0.5f);
    // The temporary objects go 10 seconds after the doors open.
    EXPECT_TRUE(Find("Temporary")->ActiveSelf());
    driver.RunFor(10.0);
    EXPECT_FALSE(Find("Temporary")->ActiveSelf());
}

TEST_F(BrickProgressionTest, EachGroupHandsOutItsOwnDoorItems) {
    Place(MakeBuilding(
        Generic(), {{"baseBricks", {1}}, {"roofBricks", {1}}, {"windowsWood", {2}}, {"mirrorObjects", {1}}}));
    // A second crew with its own door-and-window items.
    gm->AddNewUnitBricks(1);
    // The second group gets door items but no bricks, so its first request already goes to the
    // door list.
    for (int i = 0; i < 3; ++i) {
        gm->bricks[1].listOfDoorAndWindows.push_back(&world.CreateObject("door" + std::to_string(i)));
    }
    // Group 0 holds 2 bricks and 3 door items. Draining it must leave the 3 items of group 1
    // untouched.
    EXPECT_EQ(Take(5, 0), 5);
    EXPECT_EQ(Take(3, 1), 3);
    // Both groups are empty but neither has been asked again, so each needs one more request
    // before the building counts as complete.
    EXPECT_FALSE(gm->IsBuildingCompleted());
    Take(1, 0);
    Take(1, 1);
    EXPECT_TRUE(gm->IsBuildingCompleted());
}

// Adds nothing to the fixture; it gives the tests of the building order a suite name of their own.
class BuildingOrderAdvanceTest : public BrickProgressionTest {};

TEST_F(BuildingOrderAdvanceTest, CompletionMovesToTheNextBuildingAndReportsOnce) {
    Preferences::Instance().SetBuilding_order("1,2,5");
    Place(MakeBuilding(
        Generic(), {{"baseBricks", {2}}, {"roofBricks", {1}}, {"windowsWood", {1}}, {"mirrorObjects", {1}}}));
    std::vector<std::pair<int, int>> completed, unlocked;
    gm->reportBuildingCompleted = [&](int index, int level) { completed.emplace_back(index, level); };
    gm->reportBuildingUnlocked = [&](int index, int level) { unlocked.emplace_back(index, level); };
    gm->currentLevel = 7;
    auto* ornaments = Find("Ornaments")->GetComponent<BuildingScripts::BuildingOrnamentScript>();
    ornaments->UnlockNewOrnament(0);
    // 5 items and one request more, the one that marks the group complete.
    Take(6);
    ASSERT_TRUE(gm->IsBuildingCompleted());

    gm->ShowCompleteEffect();
    EXPECT_EQ(gm->CurrentWorkingIndex, 1);
    // The finished building is reported with its old index 0 and the unlocked one with the new
    // index 1, both with the current level.
    EXPECT_EQ(completed, (std::vector<std::pair<int, int>>{{0, 7}}));
    EXPECT_EQ(unlocked, (std::vector<std::pair<int, int>>{{1, 7}}));
    EXPECT_EQ(gm->bricks[0].currentBrickIndex, 0);
    EXPECT_FALSE(gm->CanResetData);
    // The advance must also reach the stored data, not just the game manager's fields.
    EXPECT_EQ(DataManager::Instance->CurrentWorkingIndex(), 1);
    EXPECT_EQ(DataManager::Instance->CurrentBrickIndex(0), 0);
    EXPECT_FALSE(ornaments->IsOrnamentOwned(0)); // ornaments start afresh
    EXPECT_FALSE(Find("Temporary")->ActiveSelf());
}

TEST_F(BuildingOrderAdvanceTest, LastBuildingOfTheOrderOffersTheReset) {
    Preferences::Instance().SetBuilding_order("1,2,5");
    Place(MakeBuilding(
        Generic(), {{"baseBricks", {2}}, {"roofBricks", {1}}, {"windowsWood", {1}}, {"mirrorObjects", {1}}}));
    int reports = 0;
    gm->reportBuildingCompleted = [&](int, int) { ++reports; };
    gm->reportBuildingUnlocked = [&](int, int) { ++reports; };
    // The order has three entries, so index 2 is the last and there is no building to move on to.
    gm->CurrentWorkingIndex = 2;
    Take(6);
    gm->ShowCompleteEffect();
    EXPECT_TRUE(gm->CanResetData);
    EXPECT_EQ(gm->CurrentWorkingIndex, 2);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(gm->bricks[0].currentBrickIndex, 5); // nothing advanced or saved
}

TEST_F(BrickProgressionTest, GroupWithNothingIsCompleteAtItsFirstRequest) {
    // With no bricks and no door items, the first request is already the one that finds nothing,
    // and it completes the group.
    gm->AddNewUnitBricks(0);
    EXPECT_EQ(gm->GetCurrentBrick(0), nullptr);
    EXPECT_TRUE(gm->IsBuildingCompleted());
    // A group index out of range gives null instead of reading past the list.
    EXPECT_EQ(gm->GetCurrentBrick(5), nullptr); // no such group
}
