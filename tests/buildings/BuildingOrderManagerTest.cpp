/*
 * Tests the list that decides which building comes at which place and how many workers it allows.
 * The fixture adds the manager to a fresh world and steps a frame before each test. The tests then
 * ask by position, change the order preference, or look up names and descriptions by building
 * number. The last one covers the static flag that keeps a building from registering with the
 * game.
 */
#include "buildings/BuildingOrderManager.h"

#include "buildings/LandmarkTexts.h"
#include "support/BuildingFixture.h"
#include "support/CrewParts.h"

class BuildingOrderManagerTest : public BuildingFixture {
protected:
    Managers::BuildingOrderManager* order = nullptr;
    // The base set-up must come first because it provides the world. The world owns the manager,
    // and order only points to it.
    void SetUp() override {
        BuildingFixture::SetUp();
        order = &world.CreateObject("Order").AddComponent<Managers::BuildingOrderManager>();
        driver.StepFrames(1);
    }
};

// The arrays run in parallel by position, counted from 0: position 4 is building 9 with 95
// workers.
TEST_F(BuildingOrderManagerTest, DefaultOrderAndWorkers) {
    const int buildings[] = {1, 2, 3, 4, 9, 12, 14};
    const int workers[] = {20, 35, 50, 75, 95, 120, 150};
    EXPECT_EQ(order->getTotalBuildingsCount(), 7);
    EXPECT_TRUE(engine::EngineLog().Contains("Total building are 7"));
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(order->getMyBuildingNumber(i), buildings[i]);
        EXPECT_EQ(order->getMyMaxWorkerNumber(i), workers[i]);
    }
    // The loop's last question was for position 6, whose answer is 150.
    EXPECT_TRUE(engine::EngineLog().Contains("My Max Worker 150"));
}

// A bad entry spoils only itself: in 1,x,3 position 1 gives 0 and position 2 still gives 3.
// Positions past the end or below zero give 0 too. 2.5 is refused whole, not cut to 2, while
// spaces around a number are accepted.
TEST_F(BuildingOrderManagerTest, EntriesThatAreNotDecimalIntegersGiveZero) {
    struct Case {
        const char* order;
        int index;
        int expected;
    } cases[] = {{"1,2,5", 2, 5}, {"1,2,5", 3, 0},   {"1,2,5", -1, 0}, {"1,x,3", 1, 0}, {"1,x,3", 2, 3},
                 {"1,,3", 1, 0},  {"1,2.5,3", 1, 0}, {"7", 0, 7},      {"", 0, 0},      {"1, 4 ,9", 1, 4}};
    for (const auto& c : cases) {
        // The manager already exists here, so its answers must follow the preference as it stands
        // at each call.
        Preferences::Instance().SetBuilding_order(c.order);
        EXPECT_EQ(order->getMyBuildingNumber(c.index), c.expected) << c.order << " [" << c.index << "]";
    }
    Preferences::Instance().SetBuilding_order("1,2,5");
    EXPECT_EQ(order->getTotalBuildingsCount(), 3);
}

TEST_F(BuildingOrderManagerTest, EveryBuildingOfBothOrdersHasANameAndADescriptionInItsAsset) {
    // The list is indexed by building number, so 18 needs at least 19 entries, and a number
    // without an asset leaves a gap that Item reports as null.
    order->houseFillSprites = BuildingScripts::LandmarkTexts::ReadFolder("assets/buildings");
    EXPECT_EQ(order->Item(14)->myName, "Taj Mahal");
    EXPECT_EQ(order->Item(10), nullptr); // no asset of that number
    for (int n : {1, 2, 3, 4, 9, 12, 14, 5, 6, 13, 16, 17, 18}) {
        ASSERT_LT(static_cast<std::size_t>(n), order->houseFillSprites.size());
        EXPECT_FALSE(order->houseFillSprites[static_cast<std::size_t>(n)].myName.empty()) << n;
        EXPECT_FALSE(order->houseFillSprites[static_cast<std::size_t>(n)].info.empty()) << n;
    }
}

TEST_F(BuildingOrderManagerTest, SecondOrderManagerRemovesItself) {
    auto& second = world.CreateObject("Order2").AddComponent<Managers::BuildingOrderManager>();
    // After this frame only the address of second is used, because its component may be gone.
    driver.StepFrames(1);
    EXPECT_EQ(Managers::BuildingOrderManager::Instance, order);
    EXPECT_NE(&second, order);
}

TEST_F(BuildingOrderManagerTest, WorldMapFlagKeepsTheBuildingFromRegistering) {
    // The flag is static and outlives the test, so it is set only around creating and activating
    // the building and is cleared before the checks.
    Managers::BuildingOrderManager::flagIsWorldWindow = true;
    auto tree = MakeBuilding(
        Generic(), {{"baseBricks", {1}}, {"roofBricks", {1}}, {"windowsWood", {1}}, {"mirrorObjects", {1}}});
    auto built = BuildingScripts::BuildingAssetLoader::Instantiate(world, tree, "World");
    ASSERT_TRUE(built.Ok()) << built.error;
    built.building->SetActive(true);
    Managers::BuildingOrderManager::flagIsWorldWindow = false;
    EXPECT_EQ(BuildingScripts::BuildingManagerScript::Instance, nullptr);
    EXPECT_TRUE(refs->buildingReferenceScript.empty());
}
