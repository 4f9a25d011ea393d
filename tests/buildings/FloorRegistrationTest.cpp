#include "support/BuildingFixture.h"
#include "support/CrewParts.h"

using Managers::FloorPath;

class FloorRegistrationTest : public BuildingFixture {};

TEST_F(FloorRegistrationTest, OnlyBaseRoofWoodAndMirrorGiveFourMatchingFloors) {
    Place(MakeBuilding(
        Generic(), {{"baseBricks", {6}}, {"roofBricks", {4}}, {"windowsWood", {3}}, {"mirrorObjects", {2}}}));

    EXPECT_EQ(Group().floorIndexList, (std::vector<int>{0, 6, 10, 13}));
    const auto& floors = Floors();
    ASSERT_EQ(floors.size(), 4u);
    // base and roof: straight bricks; wood and mirror: winding at distance 2 on the base path.
    EXPECT_TRUE(floors[0].isBrick && !floors[0].isPathRotate && floors[0].brickPlaceDistance == 3.0f);
    EXPECT_TRUE(floors[1].isBrick && !floors[1].isPathRotate);
    EXPECT_EQ(floors[1].exitPoint, &Find("Unit0/exitRoofPoint")->transform());
    EXPECT_TRUE(floors[2].isWood && !floors[2].isBrick && floors[2].isPathRotate &&
                floors[2].brickPlaceDistance == 2.0f);
    EXPECT_EQ(floors[2].exitPoint, floors[0].exitPoint);
    EXPECT_TRUE(floors[3].isMirror && !floors[3].isLastRampActive && !floors[3].isAllRampsActive);
    EXPECT_TRUE(floors[2].isLastRampActive && floors[2].isAllRampsActive);

    std::vector<engine::GameObject*> ramps = {Find("Ramps/baseRamp"), Find("Ramps/stairRamp"),
                                              Find("Ramps/floorRamp"), Find("Ramps/roofRamp")};
    EXPECT_EQ(Group().rampsList, ramps);
    ASSERT_EQ(gm->bricks.size(), 1u);
    EXPECT_EQ(gm->bricks[0].listOfBricks.size(), 10u);
    EXPECT_EQ(gm->bricks[0].listOfDoorAndWindows.size(), 5u);
    EXPECT_EQ(gm->GetTotalBricksCount(), 15);
    // Registered items are hidden until placed.
    EXPECT_FALSE(gm->bricks[0].listOfBricks[0]->ActiveSelf());
    EXPECT_FALSE(gm->bricks[0].listOfDoorAndWindows[4]->ActiveSelf());
}

TEST_F(FloorRegistrationTest, WallsFollowTheFloorBricksWithoutAMark) {
    std::map<std::string, std::vector<int>> lists = {
        {"baseBricks", {2}},   {"stairsBricks", {2}},     {"floorBricks", {3}},       {"wallsBricks", {4}},
        {"roofBricks", {2}},   {"firstFloorBricks", {1}}, {"secondFloorBricks", {1}}, {"thirdFloor", {1}},
        {"forthFloor", {1}},   {"fifthFloor", {1}},       {"sixthFloor", {1}},        {"windowsWood", {2}},
        {"mirrorObjects", {2}}};
    Place(MakeBuilding(Layer4(), lists));

    // The walls (bricks 7..10) carry no mark: the roof starts after them.
    EXPECT_EQ(Group().floorIndexList, (std::vector<int>{0, 2, 4, 11, 13, 14, 15, 16, 17, 18, 19, 21}));
    Take(7);
    EXPECT_EQ(gm->bricks[0].currentFloorIndex, 2);
    Take(4); // every wall brick is carried on the floor's path
    EXPECT_EQ(gm->bricks[0].currentFloorIndex, 2);
    Take(1);
    EXPECT_EQ(gm->bricks[0].currentFloorIndex, 3);

    // The wood and mirror stages reuse the sixth floor's path and ramp and keep all ramps.
    const auto& floors = Floors();
    ASSERT_EQ(floors.size(), 12u);
    EXPECT_EQ(floors[10].pathTowardsBuilding, floors[9].pathTowardsBuilding);
    EXPECT_TRUE(floors[10].isWood && floors[10].isLastRampActive && floors[10].isAllRampsActive);
    EXPECT_TRUE(floors[11].isMirror && floors[11].isLastRampActive && floors[11].isAllRampsActive);
    EXPECT_EQ(Group().rampsList[11], Find("Ramps/sixthFloorRamp"));
    EXPECT_EQ(Group().rampsList[10], Find("Ramps/sixthFloorRamp"));
    // Upper brick floors wind at distance 3 and hide the previous ramp.
    EXPECT_TRUE(floors[4].isPathRotate && !floors[4].isLastRampActive && floors[4].isAllRampsActive);
    // Stairs are walked at the base height.
    EXPECT_EQ(floors[1].employeeFloorPosition, floors[0].employeeFloorPosition);
}

TEST_F(FloorRegistrationTest, SixFloorLayerWindsOnlyOnTheSecondFloor) {
    Place(MakeBuilding(Layer3(), {{"baseBricks", {1}},
                                  {"stairsBricks", {1}},
                                  {"floorBricks", {1}},
                                  {"roofBricks", {1}},
                                  {"firstFloorBricks", {1}},
                                  {"secondFloorBricks", {1}}}));
    const auto& floors = Floors();
    ASSERT_EQ(floors.size(), 6u);
    for (int k = 0; k < 5; ++k) {
        EXPECT_FALSE(floors[static_cast<std::size_t>(k)].isPathRotate) << k;
    }
    EXPECT_TRUE(floors[5].isPathRotate);
    EXPECT_EQ(Group().floorIndexList, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Group().rampsList.size(), 6u);
}

TEST_F(FloorRegistrationTest, RegistryRefusesWhatNamesNoEntry) {
    refs->AddNewWorkerUnits(1);
    refs->AddFloorIndex(0, -3);
    EXPECT_TRUE(engine::EngineLog().Contains("Cannot added Due To -ve Value"));
    EXPECT_TRUE(Group().floorIndexList.empty());

    // The winding form never creates a group; the straight one only the next free one.
    refs->AddPath(1, 0, nullptr, nullptr, {}, {}, true, 2.0f, true, false, false, true, true);
    EXPECT_EQ(refs->buildingReferenceScript.size(), 1u);
    refs->AddPath(3, 0, nullptr, nullptr, {}, {}, true, false, false, true, true);
    EXPECT_EQ(refs->buildingReferenceScript.size(), 1u);
    refs->AddPath(1, 0, nullptr, nullptr, {}, {}, true, false, false, true, true);
    ASSERT_EQ(refs->buildingReferenceScript.size(), 2u);
    // A unit that is not the next free one adds nothing.
    refs->AddPath(1, 2, nullptr, nullptr, {}, {}, true, false, false, true, true);
    EXPECT_EQ(Group(1).buildingPath.size(), 1u);
    EXPECT_EQ(Group(1).buildingPath[0].buildingPath.size(), 1u);
}

TEST_F(FloorRegistrationTest, RampIndexOutsideTheListChangesNothing) {
    Place(MakeBuilding(
        Generic(), {{"baseBricks", {1}}, {"roofBricks", {1}}, {"windowsWood", {1}}, {"mirrorObjects", {1}}}));
    for (int bad : {-1, 4, 99}) {
        engine::EngineLog().Clear();
        refs->EnableCurrentRamp(bad, 0);
        EXPECT_TRUE(engine::EngineLog().Contains("Out Of Index Ramp")) << bad;
        engine::EngineLog().Clear();
        refs->DisableCurrentRamp(bad, 0);
        EXPECT_TRUE(engine::EngineLog().Contains("Out Of Index Ramp")) << bad;
    }
    refs->EnableCurrentRamp(2, 7); // no such group
    for (auto* ramp : Group().rampsList) {
        EXPECT_FALSE(ramp->ActiveSelf());
    }
    // A ramp asked to go hides 8 seconds later, not before.
    refs->EnableCurrentRamp(1, 0);
    refs->DisableCurrentRamp(1, 0);
    driver.RunFor(7.9);
    EXPECT_TRUE(Group().rampsList[1]->ActiveSelf());
    driver.RunFor(0.2);
    EXPECT_FALSE(Group().rampsList[1]->ActiveSelf());
}
