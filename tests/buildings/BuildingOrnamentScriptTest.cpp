/*
 * Checks when a landmark's two ornaments become available, how unlocking stores and reports them,
 * and how stored ornaments come back on a later visit. SetUp places a 400-item building and keeps
 * its ornament component; the tests then drive progress by taking items, or ownership by calling
 * UnlockNewOrnament. Ownership lives in the shared store under a key built from the landmark's
 * name, which is why it outlasts Restart. After a Restart the component has to be looked up again
 * from the newly placed building.
 */
#include "buildings/BuildingOrnamentScript.h"

#include "support/BuildingFixture.h"

class BuildingOrnamentScriptTest : public BuildingFixture {
protected:
    BuildingScripts::BuildingOrnamentScript* ornaments = nullptr;
    void SetUp() override {
        BuildingFixture::SetUp();
        // 400 items: 396 bricks, 2 wood, 2 mirror.
        Place(MakeBuilding(
            Generic(),
            {{"baseBricks", {200}}, {"roofBricks", {196}}, {"windowsWood", {2}}, {"mirrorObjects", {2}}}));
        // The lookup has to follow Place, because the component belongs to the building just made.
        ornaments = Find("Ornaments")->GetComponent<BuildingScripts::BuildingOrnamentScript>();
    }
};

TEST_F(BuildingOrnamentScriptTest, AvailableFromItsShareOfPlacedItems) {
    ASSERT_EQ(gm->GetTotalBricksCount(), 400);
    Take(99);
    EXPECT_FALSE(ornaments->IsOrnamentAvailable(0)); // 24.75 %
    Take(1);
    EXPECT_TRUE(ornaments->IsOrnamentAvailable(0)); // 25 %
    EXPECT_FALSE(ornaments->IsOrnamentAvailable(1));
    EXPECT_FALSE(ornaments->IsOrnamentAvailable(2)); // no such ornament
    // 99 + 1 + 301 = 401 requests, one more than the 400 items, so completion is checked after a
    // request that goes past the last item.
    Take(301);
    ASSERT_TRUE(gm->IsBuildingCompleted());
    EXPECT_TRUE(ornaments->IsOrnamentAvailable(1));
}

TEST_F(BuildingOrnamentScriptTest, UnlockingTwiceStoresOnceAndReportsOnce) {
    std::vector<std::string> reports;
    // The callback writes into the local list by reference, so unlocking may only happen while
    // this test's list exists.
    ornaments->reportOrnamentPurchased = [&](int world, const std::string& name) {
        reports.push_back(std::to_string(world) + ":" + name);
    };
    // The working index becomes the world number in the report, hence "3:Statue" below.
    gm->CurrentWorkingIndex = 3;
    EXPECT_FALSE(ornaments->IsOrnamentOwned(1));
    ornaments->UnlockNewOrnament(1);
    ornaments->UnlockNewOrnament(1);
    EXPECT_EQ(reports, (std::vector<std::string>{"3:Statue"}));
    EXPECT_TRUE(ornaments->IsOrnamentOwned(1));
    // The key is the prefix, the landmark's name, the ornament object's name and the index.
    EXPECT_EQ(ornaments->Key(1), "OrnamentsOf" + building->Name() + "Ornaments1");
    EXPECT_EQ(store->GetInt(ornaments->Key(1)), 1);
    EXPECT_EQ(store->PendingChanges(), 0u); // saved at once
    EXPECT_TRUE(Find("Ornaments/Statue")->ActiveSelf());
    ornaments->UnlockNewOrnament(7); // outside the list: nothing
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(BuildingOrnamentScriptTest, OwnedOrnamentsShowOnTheNextVisitUntilTheBuildingIsDone) {
    ornaments->UnlockNewOrnament(0);
    Restart();
    Place(MakeBuilding(
        Generic(), {{"baseBricks", {1}}, {"roofBricks", {1}}, {"windowsWood", {1}}, {"mirrorObjects", {1}}}));
    EXPECT_TRUE(Find("Ornaments/Flag")->ActiveSelf());
    EXPECT_FALSE(Find("Ornaments/Statue")->ActiveSelf());
    auto* again = Find("Ornaments")->GetComponent<BuildingScripts::BuildingOrnamentScript>();
    again->ResetOrnaments();
    EXPECT_FALSE(store->HasKey(again->Key(0)));
    // Statue was never unlocked and Flag's key is gone, so what shows here cannot come from the
    // store.
    again->ShowOrnamentsInWorldScene();
    EXPECT_TRUE(Find("Ornaments/Statue")->ActiveSelf());
}

// Every landmark names its ornament object "Ornaments": the keys carry the landmark's
// own name, so one landmark's ornaments are never another's.
TEST_F(BuildingOrnamentScriptTest, KeysBelongToTheirLandmark) {
    ornaments->UnlockNewOrnament(0);
    ASSERT_TRUE(ornaments->IsOrnamentOwned(0));
    // Renaming alone changes the answer, so the key has to be built from the current name at each
    // query.
    building->SetName("Building-2");
    EXPECT_FALSE(ornaments->IsOrnamentOwned(0));
}

// A save of an earlier version keeps "OrnamentsOfOrnaments<i>"; the landmark being
// built takes those keys over.
TEST_F(BuildingOrnamentScriptTest, KeysOfEarlierVersionsGoToTheLandmarkBeingBuilt) {
    Restart();
    store->SetInt("OrnamentsOfOrnaments1", 1);
    // The old key must be in the store before Place, since the building takes it over while being
    // set up.
    store->Flush();
    Place(MakeBuilding(
        Generic(), {{"baseBricks", {1}}, {"roofBricks", {1}}, {"windowsWood", {1}}, {"mirrorObjects", {1}}}));
    auto* again = Find("Ornaments")->GetComponent<BuildingScripts::BuildingOrnamentScript>();
    EXPECT_TRUE(again->IsOrnamentOwned(1));
    EXPECT_FALSE(again->IsOrnamentOwned(0));
    EXPECT_TRUE(Find("Ornaments/Statue")->ActiveSelf());
    EXPECT_FALSE(store->HasKey("OrnamentsOfOrnaments1"));
    // Nothing pending means the takeover itself was saved, not just made in memory.
    EXPECT_EQ(store->PendingChanges(), 0u);
}
