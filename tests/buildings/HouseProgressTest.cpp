#include "buildings/HouseProgress.h"

#include "support/BuildingFixture.h"
#include "support/CrewParts.h"
#include "workers/EmployeeSpawner.h"

class HouseProgressTest : public BuildingFixture {
protected:
    struct Parts {
        engine::GameObject *active, *inactive, *workers, *done, *locked, *unlocked;
    };
    // The entry is returned inactive, since its panels and index must be set before it wakes. The
    // caller activates it and reads the panels through parts.
    UiScripts::HouseProgress* MakeItem(int index, Parts& parts) {
        auto& o = world.CreateObject("House" + std::to_string(index));
        o.SetActive(false);
        auto& h = o.AddComponent<UiScripts::HouseProgress>();
        auto part = [&](const char* name) { return &world.CreateObject(name, &o); };
        // The names follow the field order of Parts, because the braces fill the members by
        // position.
        parts = {part("active"), part("inactive"), part("workers"),
                 part("done"),   part("locked"),   part("unlocked")};
        h.activePanel = parts.active;
        h.deactivePanel = parts.inactive;
        h.workerCount = parts.workers;
        h.completed = parts.done;
        h.idLocked = parts.locked;
        h.idUnlocked = parts.unlocked;
        h.index = index;
        return &h;
    }
};

TEST_F(HouseProgressTest, ShowsCompletedCurrentAndLockedLandmarks) {
    // With index 1 current, entry 0 is completed, 1 is in progress and 2 is locked.
    DataManager::Instance->SetCurrentWorkingIndex(1);
    struct Case {
        int index;
        bool active, inactive, workers, done, locked;
        bool refreshed;
    } cases[] = {{0, true, false, false, true, false, false},
                 {1, true, false, true, false, false, true},
                 {2, false, true, false, false, true, false}};
    for (const auto& c : cases) {
        Parts p{};
        auto* item = MakeItem(c.index, p);
        item->gameObject().SetActive(true);
        SCOPED_TRACE(c.index);
        EXPECT_EQ(p.active->ActiveSelf(), c.active);
        EXPECT_EQ(p.inactive->ActiveSelf(), c.inactive);
        EXPECT_EQ(p.workers->ActiveSelf(), c.workers);
        EXPECT_EQ(p.done->ActiveSelf(), c.done);
        EXPECT_EQ(p.locked->ActiveSelf(), c.locked);
        EXPECT_EQ(p.unlocked->ActiveSelf(), !c.locked);
        EXPECT_EQ(item->_canUpdate, c.refreshed);
        EXPECT_EQ(item->txtMyIDColor,
                  c.locked ? UiScripts::HouseProgress::grey : UiScripts::HouseProgress::white);
        if (c.index == 0) {
            EXPECT_FLOAT_EQ(item->fillBar, 1.0f);
        }
    }
}

TEST_F(HouseProgressTest, CurrentLandmarkFollowsPlacedItemsAndWorkers) {
    Place(MakeBuilding(
        Generic(), {{"baseBricks", {6}}, {"roofBricks", {2}}, {"windowsWood", {1}}, {"mirrorObjects", {1}}}));
    auto& spawner = screen->AddComponent<Managers::EmployeeSpawner>();
    spawner.MaxEmployeesSpawn = 20;
    // The worker count and the spawner's maximum make up the text "4/20".
    gm->countIndex() = 4;
    Parts p{};
    auto* item = MakeItem(0, p);
    item->gameObject().SetActive(true);
    // Items are taken after activation, so the half-full bars (5 of 10 items) can only come from
    // the frame's refresh.
    Take(5);
    driver.StepFrames(1);
    EXPECT_EQ(item->employeeCountText, "4/20");
    EXPECT_FLOAT_EQ(item->fillBar, 0.5f);
    EXPECT_FLOAT_EQ(item->fillImageHouse, 0.5f);
}
