// The world map on the real game scenes, stepped by the headless runner: the list
// opened by the HUD's world button, the viewer opened from a card, and back.
#include "buildings/BuildingOrderManager.h"
#include "buildings/HouseProgress.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PreferenceStore.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "scenario/GameRun.h"
#include "support/TempDir.h"
#include "ui/GamePlayGui.h"
#include "world/UIWorldOrderManager.h"
#include "world/WorldScene.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using scenario::GameRun;
using VorlanSdk::Scripts::WorldScene;

constexpr const char* kWorldButton = "GameplayHud/OtherPanel/WorldButton";
constexpr const char* kContent = "GameplayHud/WorldList/Window/Viewport/Content";
constexpr const char* kViewerClose = "WorldCanvas/Controls/CloseButton";
constexpr const char* kViewerNext = "WorldCanvas/Controls/NextButton";

struct Seed {
    int currentWorkingIndex = 0;
    const char* buildingOrder = nullptr;
    const char* maxWorkerOrder = nullptr;
    int gems = 0;
};

void Write(const std::filesystem::path& dir, const Seed& seed) {
    auto store = engine::PreferenceStore::Open(dir / "preferences.db");
    if (seed.currentWorkingIndex > 0) {
        store->SetInt("IsFirstTimeStart", 1); // a player who has built landmarks before
        store->SetInt("CurrentWorkingIndex", seed.currentWorkingIndex);
    }
    store->SetInt("TotalDiamonds_", seed.gems);
    store->SetInt("AbTestIsSet", 1); // drawn earlier: the stored settings stand
    store->SetInt("tutorial", 1);    // its panels would hide the world button
    if (seed.buildingOrder != nullptr) {
        store->SetString("building_order", seed.buildingOrder);
        store->SetString("max_worker_order", seed.maxWorkerOrder);
    }
    ASSERT_TRUE(store->Flush());
}

class WorldMapScenario : public ::testing::Test {
protected:
    std::unique_ptr<GameRun> run = std::make_unique<GameRun>();

    engine::World& World() { return run->Runner().Session().World(); }
    engine::GameObject* Find(const std::string& path) { return World().Find(path, true); }
    bool Shown(const std::string& path) {
        engine::GameObject* o = Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o != nullptr && o->ActiveInHierarchy();
    }
    bool Click(const std::string& path) {
        engine::GameObject* o = Find(path);
        auto* button = o != nullptr ? o->GetComponent<engine::Button>() : nullptr;
        return button != nullptr && button->Click();
    }
    engine::Button& ButtonAt(const std::string& path) {
        engine::GameObject* o = Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o->GetComponent<engine::Button>();
    }
    std::string Card(int i, const std::string& rest = "") {
        return std::string(kContent) + "/Card" + std::to_string(i) + (rest.empty() ? "" : "/" + rest);
    }
    std::vector<UiScripts::HouseProgress*> OpenList() {
        EXPECT_TRUE(Click(kWorldButton));
        run->Runner().RunFor(0.1);
        auto* list = World().FindObjectOfType<UIWorldOrderManager>();
        EXPECT_NE(list, nullptr);
        return list != nullptr ? list->Cards() : std::vector<UiScripts::HouseProgress*>{};
    }
    // Clicks card i's VIEW and waits until the viewer shows its landmark (or gives up on it).
    WorldScene* OpenViewer(int i) {
        EXPECT_TRUE(Click(Card(i, "ActivePanel/OpenButton"))) << "card " << i;
        return WaitForViewer();
    }
    WorldScene* WaitForViewer() {
        run->Runner().RunUntil(
            [] {
                return WorldScene::Instance != nullptr &&
                       (WorldScene::Instance->flagDownloaded || WorldScene::Instance->loadFailed);
            },
            10.0);
        return WorldScene::Instance;
    }
    bool BackInTheGame() { return run->WaitForStart(); }
};

// Which controls the viewer enables, and where they lead, at the first, the last
// reached and the current landmark.
TEST_F(WorldMapScenario, ViewerControlsFollowTheLandmarkReached) {
    struct Case {
        int current;
        int opened;
        bool previous, next;
        int afterNext; // -1: next disabled
    } cases[] = {
        {1, 0, false, false, -1}, // the only landmark built: nowhere to go
        {3, 0, false, true, 1},   // the first: no previous
        {3, 2, true, false, -1},  // the last built: no next
        {3, 3, true, true, 0},    // the one under construction: next wraps to the first
        {0, 0, false, true, 0},   // a new game: its first landmark, next comes back to it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("current " + std::to_string(c.current) + ", card " + std::to_string(c.opened));
        run = std::make_unique<GameRun>();
        Write(run->Dir(), Seed{c.current});
        ASSERT_TRUE(run->Start());
        OpenList();
        WorldScene* viewer = OpenViewer(c.opened);
        ASSERT_NE(viewer, nullptr);
        ASSERT_TRUE(viewer->flagDownloaded);
        EXPECT_EQ(ButtonAt("WorldCanvas/Controls/PreviousButton").interactable, c.previous);
        EXPECT_EQ(ButtonAt(kViewerNext).interactable, c.next);
        EXPECT_TRUE(Managers::BuildingOrderManager::flagIsWorldWindow);
        if (c.afterNext >= 0) {
            ASSERT_TRUE(Click(kViewerNext));
            run->Runner().RunFor(0.1);
            viewer = WaitForViewer();
            ASSERT_NE(viewer, nullptr);
            EXPECT_EQ(viewer->ShownIndex(), c.afterNext);
        }
        ASSERT_TRUE(Click(kViewerClose));
        EXPECT_TRUE(BackInTheGame());
        EXPECT_FALSE(Managers::BuildingOrderManager::flagIsWorldWindow);
    }
}

// A new game: every landmark of the default order listed, only the first open, with
// its live worker count; the viewer's title numbers it.
TEST_F(WorldMapScenario, ANewGameListsEveryLandmarkLockedButTheFirst) {
    Write(run->Dir(), Seed{0, "1,2,3,4,9,12,14", "20,35,50,75,95,120,150"});
    ASSERT_TRUE(run->Start());
    run->Runner().RunFor(2.0);
    const auto cards = OpenList();
    ASSERT_EQ(cards.size(), 7u);
    EXPECT_NE(Find(std::string(kContent) + "/ComingSoon"), nullptr);
    EXPECT_TRUE(Shown(Card(0, "ActivePanel/WorkerCount")));
    EXPECT_EQ(cards[0]->countLabel->text, std::to_string(GameRun::GM()->countIndex()) + "/20");
    for (int i = 1; i < 7; ++i) {
        EXPECT_TRUE(Shown(Card(i, "DeactivePanel"))) << i;
        EXPECT_FALSE(Shown(Card(i, "ActivePanel"))) << i;
    }
    EXPECT_EQ(cards[2]->nameLabel->text, "Leaning Tower of Pisa");
    WorldScene* viewer = OpenViewer(0);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->txtTitle->text, "1.  Village School");
    EXPECT_FALSE(viewer->txtInfo->text.empty());
}

// The list is the building order of the settings, whatever it is, in its order.
TEST_F(WorldMapScenario, TheListFollowsTheBuildingOrderOfTheSettings) {
    Write(run->Dir(), Seed{1, "2,1,5", "10,20,30"});
    ASSERT_TRUE(run->Start());
    const auto cards = OpenList();
    ASSERT_EQ(cards.size(), 3u);
    const char* names[] = {"Windmill", "Village School", "Mosque of Six Minarets"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cards[static_cast<std::size_t>(i)]->nameLabel->text, names[i]);
        EXPECT_EQ(cards[static_cast<std::size_t>(i)]->idLabel->text, std::to_string(i + 1));
    }
    EXPECT_TRUE(Shown(Card(0, "ActivePanel/Completed")));
    EXPECT_FLOAT_EQ(cards[0]->fillBarImage->FillAmount(), 1.0f);
    EXPECT_TRUE(Shown(Card(1, "ActivePanel/WorkerCount")));
    EXPECT_TRUE(Shown(Card(2, "DeactivePanel")));
}

// Landmarks whose assets cannot be read: a clear card, no viewer for an unreadable
// file, a viewer that says so for a file that reads but does not build; never a crash.
TEST_F(WorldMapScenario, ALandmarkThatCannotBeLoadedIsShownUnavailable) {
    testsupport::TempDir assets;
    std::filesystem::copy("assets", assets.Path(), std::filesystem::copy_options::recursive);
    std::ofstream(assets.Path() / "buildings" / "Building-2.json") << "{ not json";
    std::ofstream(assets.Path() / "buildings" / "Building-3.json")
        << R"({"name":"Building-3","title":"Cracked Arch","description":"Its tree is broken.",)"
        << R"("children":[{"name":"A","components":[{"type":"NoSuchScript"}]}]})";
    // The game stands on the school (index 3); both broken landmarks lie behind it.
    run = std::make_unique<GameRun>(false, 1.0 / 60.0, assets.Path());
    Write(run->Dir(), Seed{3, "1,2,3,1", "20,20,20,20"});
    ASSERT_TRUE(run->Start());
    const auto cards = OpenList();
    ASSERT_EQ(cards.size(), 4u);
    EXPECT_TRUE(cards[1]->unavailable);
    EXPECT_TRUE(Shown(Card(1, "Unavailable")));
    EXPECT_FALSE(Shown(Card(1, "ActivePanel")));
    EXPECT_EQ(cards[1]->nameLabel->text, "Building-2");
    EXPECT_FALSE(cards[2]->unavailable);
    EXPECT_EQ(cards[2]->nameLabel->text, "Cracked Arch");

    WorldScene* viewer = OpenViewer(2);
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->loadFailed);
    EXPECT_FALSE(viewer->flagDownloaded);
    EXPECT_EQ(viewer->txtTitle->text, "3.  Cracked Arch");
    EXPECT_NE(viewer->txtInfo->text.find("unavailable"), std::string::npos);
    ASSERT_TRUE(Click(kViewerClose));
    EXPECT_TRUE(BackInTheGame());
}

// A look at the world and back: the money, the booster and the bricks are as they were.
TEST_F(WorldMapScenario, LeavingTheViewerReturnsToTheGameWithNothingLost) {
    Write(run->Dir(), Seed{0, nullptr, nullptr, 20});
    ASSERT_TRUE(run->Start());
    ASSERT_TRUE(Click("GameplayHud/OtherPanel/BoosterShopButton"));
    ASSERT_TRUE(Click("GameplayHud/BoosterShopPanel/Window/Option0"));
    ASSERT_TRUE(Click("GameplayHud/BoosterStartedPanel/Window/OkButton"));
    ASSERT_TRUE(Click("GameplayHud/BoosterShopPanel/Window/CloseButton"));
    Managers::GameManager* gm = GameRun::GM();
    ASSERT_TRUE(run->Runner().RunUntil([gm] { return gm->bricks[0].currentBrickIndex >= 2; }, 120.0));
    const Money money = gm->totalMoney;
    const int placed = gm->bricks[0].currentBrickIndex;
    const int gems = gm->totalDiamonds;
    ASSERT_GT(placed, 0);
    ASSERT_FLOAT_EQ(gm->boostFactor, 2.0f);
    const std::string timeLeft = gm->GetBoosterTimer();

    OpenList();
    ASSERT_NE(OpenViewer(0), nullptr);
    ASSERT_TRUE(Click(kViewerClose));
    ASSERT_TRUE(BackInTheGame());
    gm = GameRun::GM();
    EXPECT_EQ(gm->totalMoney.ToString(), money.ToString());
    EXPECT_EQ(gm->bricks[0].currentBrickIndex, placed);
    EXPECT_EQ(GameRun::VisibleItems(0), placed);
    EXPECT_EQ(gm->totalDiamonds, gems);
    EXPECT_FLOAT_EQ(gm->boostFactor, 2.0f);
    EXPECT_FALSE(gm->GetBoosterTimer().empty());
    EXPECT_LE(gm->GetBoosterTimer().size(), timeLeft.size() + 1);
    EXPECT_TRUE(UiScripts::GamePlayGui::Instance->IsStackEmpty);
}

} // namespace
