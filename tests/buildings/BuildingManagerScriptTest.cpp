/*
 * Tests the manager of a placed building: its brick pile and truck, the look of the bricks, the
 * golden effects, the doors and the rule that only one manager stays. The building is a small one
 * made in code, not a shipped asset. Each test first calls PlaceWithPile, which brings the manager
 * into being, and then drives it through Manager() and reads the pile through Pile(). Timed
 * effects are checked by running the driver's clock forward.
 */
#include "buildings/BuildingUnitScript.h"
#include "engine/MeshRenderer.h"
#include "support/BuildingFixture.h"
#include "support/CrewParts.h"
#include "workers/VehicleScript.h"

class BuildingManagerScriptTest : public BuildingFixture {
protected:
    // Follows Instance without a check, so a building must have been placed first.
    BuildingScripts::BuildingManagerScript& Manager() {
        return *BuildingScripts::BuildingManagerScript::Instance;
    }
    Helpers::TempObjects& Pile() { return Manager().workerGroup[0].tempObjects[0]; }
    // pieces sets how many bricks lie in the pile; 0 gives a pile that exists but is empty. The
    // building itself stays minimal, with two base bricks and one item in each other list.
    void PlaceWithPile(int pieces) {
        Place(MakeBuilding(
            Generic(),
            {{"baseBricks", {2}}, {"roofBricks", {1}}, {"windowsWood", {1}}, {"mirrorObjects", {1}}}, 12,
            pieces));
    }
};

TEST_F(BuildingManagerScriptTest, CreationGivesEveryUnitItsIndicesAndEveryPileItsTruck) {
    PlaceWithPile(40);
    ASSERT_NE(BuildingScripts::BuildingManagerScript::Instance, nullptr);
    EXPECT_EQ(refs->buildingReferenceScript.size(), 1u);
    auto& pile = Pile();
    ASSERT_NE(pile.Vehicle, nullptr);
    EXPECT_EQ(pile.Vehicle, Find("Truck")->GetComponent<Helpers::VehicleScript>());
    EXPECT_EQ(pile.Vehicle->index, 0);
    // Renderers and stack pieces describe the same forty bricks, so both lists must have the full
    // length.
    EXPECT_EQ(pile.listOfRenderer.size(), 40u);
    EXPECT_EQ(pile.bricksStack.size(), 40u);
}

// brickCount counts the bricks taken, not those left. After ten pick-ups pieces 0 to 9 are hidden
// and piece 10 still shows; the eleventh pick-up, with 29 left, calls the truck.
TEST_F(BuildingManagerScriptTest, PileCallsItsTruckOnTheEleventhPickUpOfFortyAndWraps) {
    PlaceWithPile(40);
    auto& pile = Pile();
    engine::GameObject* truck = pile.brickVehicle;
    for (int i = 1; i <= 10; ++i) {
        Manager().RemoveBrickFromStack(0, 0);
        EXPECT_FALSE(truck->ActiveSelf()) << "pick-up " << i;
    }
    EXPECT_FALSE(pile.bricksStack[9]->ActiveSelf());
    EXPECT_TRUE(pile.bricksStack[10]->ActiveSelf());
    Manager().RemoveBrickFromStack(0, 0);
    EXPECT_TRUE(truck->ActiveSelf());
    // Every pick-up until it arrives asks again; a truck on its way is left alone.
    truck->SetActive(false);
    Manager().RemoveBrickFromStack(0, 0);
    EXPECT_TRUE(truck->ActiveSelf());
    // Twelve pick-ups are done by now and these 28 make forty, which brings the counter back to 0.
    for (int i = 12; i < 40; ++i) {
        Manager().RemoveBrickFromStack(0, 0);
    }
    EXPECT_EQ(pile.brickCount, 0);
    // The truck's delivery fills the pile again.
    Manager().GetBricks(0, 0);
    EXPECT_EQ(pile.brickCount, 0);
    for (auto* piece : pile.bricksStack) {
        EXPECT_TRUE(piece->ActiveSelf());
    }
}

// An empty pile, a group index of 3 and a pile index of 2 must all be ignored: no count moves and
// no truck is called.
TEST_F(BuildingManagerScriptTest, PileWithoutPiecesOrOutOfRangeIsLeftAlone) {
    PlaceWithPile(0);
    Manager().RemoveBrickFromStack(0, 0);
    Manager().RemoveBrickFromStack(3, 0);
    Manager().RemoveBrickFromStack(0, 2);
    EXPECT_EQ(Pile().brickCount, 0);
    EXPECT_FALSE(Pile().brickVehicle->ActiveSelf());
}

TEST_F(BuildingManagerScriptTest, NewLookRegrowsThePileAndReachesTheTruck) {
    PlaceWithPile(40);
    engine::Material mat{"stone_white", {0.9f, 0.9f, 0.9f, 1.0f}, 0.0f};
    // The width has to be set before UpdateBrick, since the bricks are expected to grow to it.
    gm->BrickXSize = 0.5f;
    Manager().UpdateBrick(mat, 0);
    auto& pile = Pile();
    // Read before time moves on: the bricks shrink to nothing at the call and are back at full
    // size within 0.8 seconds, with 0.5 as width and 1 as height.
    EXPECT_EQ(pile.listOfRenderer[0]->transform().LocalScale(), glm::vec3(0.0f));
    EXPECT_EQ(engine::Material::Of(*pile.listOfRenderer[5]), mat);
    driver.RunFor(0.8);
    EXPECT_NEAR(pile.listOfRenderer[0]->transform().LocalScale().x, 0.5f, 1e-3f);
    EXPECT_NEAR(pile.listOfRenderer[0]->transform().LocalScale().y, 1.0f, 1e-3f);
    // The bricks on the truck must change as well, or a delivery would bring the old look.
    for (auto* r : dynamic_cast<Helpers::VehicleScript&>(*pile.Vehicle).brickList) {
        EXPECT_EQ(r->material, "stone_white");
    }
    Manager().UpdateToGoldenBrick();
    EXPECT_EQ(pile.listOfRenderer[0]->material, gm->goldenBrickMaterial.name);
}

TEST_F(BuildingManagerScriptTest, GoldenEffectsQueueWaitAndWoodPiles) {
    PlaceWithPile(40);
    Manager().ShowGoldenEffect();
    EXPECT_TRUE(Find("Glow")->ActiveSelf());
    Manager().HideGoldenEffect();
    EXPECT_FALSE(Find("Glow")->ActiveSelf());
    // The waiting time is passed on to the units, where it replaces timeToComplete.
    Manager().UpdateWaitInQueueTime(0.12f);
    EXPECT_FLOAT_EQ(Manager().workerGroup[0].buildingUnits[0]->timeToComplete, 0.12f);
    Manager().ShowWoodObjects();
    EXPECT_FALSE(Find("Pile/Bricks")->ActiveSelf());
    EXPECT_TRUE(Find("Pile/Wood")->ActiveSelf());
}

TEST_F(BuildingManagerScriptTest, ClosingTheDoorsAlsoFinalisesTenSecondsLater) {
    PlaceWithPile(40);
    Manager().CloseDoor();
    // The two runs bracket the ten seconds: nothing has changed at 9.5, and at 10.5 the Temporary
    // objects are gone from view.
    driver.RunFor(9.5);
    EXPECT_TRUE(Find("Temporary")->ActiveSelf());
    driver.RunFor(1.0);
    EXPECT_FALSE(Find("Temporary")->ActiveSelf());
}

// The first manager keeps its place when a second building wakes, and the reference list must stay
// at one entry, so the newcomer may not register before it gives way.
TEST_F(BuildingManagerScriptTest, SecondManagerRemovesItself) {
    PlaceWithPile(40);
    auto* first = BuildingScripts::BuildingManagerScript::Instance;
    auto tree = MakeBuilding(
        Generic(), {{"baseBricks", {1}}, {"roofBricks", {1}}, {"windowsWood", {1}}, {"mirrorObjects", {1}}});
    auto second = BuildingScripts::BuildingAssetLoader::Instantiate(world, tree, "Second");
    ASSERT_TRUE(second.Ok()) << second.error;
    second.building->SetActive(true);
    driver.StepFrames(1);
    EXPECT_EQ(BuildingScripts::BuildingManagerScript::Instance, first);
    EXPECT_EQ(refs->buildingReferenceScript.size(), 1u);
}
