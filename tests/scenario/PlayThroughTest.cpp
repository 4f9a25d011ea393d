// A player plays the landmarks to their end through the screen's own controls: the
// completion, the ornament panel, tap-to-continue, the next landmark and, after the
// last landmark, the prestige choice and the reset.
#include "analytics/AnalyticEvets.h"
#include "buildings/BuildingOrderManager.h"
#include "buildings/BuildingOrnamentScript.h"
#include "economy/Preferences.h"
#include "engine/Button.h"
#include "engine/Light.h"
#include "engine/PreferenceTable.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "scenario/GameRun.h"
#include "ui/GamePlayGui.h"
#include "ui/ResetData.h"
#include "world/LoadingAnimation.h"
#include "world/RotateAround.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace {

using scenario::GameRun;

const char* const kUpgrades[] = {
    "GameplayHud/BottomPanel/CountButton",
    "GameplayHud/BottomPanel/EarningButton",
    "GameplayHud/BottomPanel/SpeedButton",
};
constexpr const char* kOrnamentPanel = "GameplayHud/OrnamentPanel";
constexpr const char* kTapPanel = "GameplayHud/TapToContinuePanel";
constexpr const char* kPrestigePanel = "GameplayHud/PrestigePanel";

class PlayThrough : public ::testing::Test {
protected:
    engine::World& World() { return run.Runner().Session().World(); }
    bool Shown(const std::string& path) { return World().Find(path) != nullptr; }
    // A press as a player (or a QA script's click) makes it: nothing when the control
    // is hidden or cannot be pressed.
    bool Press(const std::string& path) {
        engine::GameObject* o = World().Find(path);
        auto* button = o != nullptr ? o->GetComponent<engine::Button>() : nullptr;
        return button != nullptr && button->Click();
    }
    std::string TextOf(const std::string& path) {
        engine::GameObject* o = World().Find(path, true);
        auto* text = o != nullptr ? o->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->text : "";
    }

    // The scripted player: every quarter second it buys the first upgrade it can,
    // workers first, until `done` holds.
    void PlayUntil(const std::function<bool()>& done) {
        double next = 0.0;
        ASSERT_TRUE(run.Runner().RunUntil(
            [&] {
                if (done()) {
                    return true;
                }
                if (run.Runner().GameSeconds() >= next) {
                    next = run.Runner().GameSeconds() + 0.25;
                    for (const char* path : kUpgrades) {
                        if (Press(path)) {
                            break;
                        }
                    }
                }
                return false;
            },
            3600.0))
            << run.Runner().Report().ToJson().dump();
    }
    // ... until the last item of the landmark is placed.
    void BuildToTheLastItem() {
        PlayUntil([] { return GameRun::GM()->IsBuildingCompleted(); });
    }

    // Once the crew is inside the ornament panel opens by itself; the player adds
    // every ornament it offers. Returns how many were added.
    int AddEveryOrnament() {
        EXPECT_TRUE(run.Runner().RunUntil([&] { return Shown(kOrnamentPanel); }, 300.0))
            << run.Runner().Report().ToJson().dump();
        // Only a finished landmark's panel holds the player until every ornament is in.
        EXPECT_FALSE(Shown(std::string(kOrnamentPanel) + "/Window/BackButton"));
        int added = 0;
        for (int i = 0; Shown(kOrnamentPanel); ++i) {
            const std::string add = std::string(kOrnamentPanel) + "/Window/Slot" + std::to_string(i) + "/AddButton";
            if (!Shown(add)) {
                ADD_FAILURE() << "the panel stays open with no ornament left to add";
                break;
            }
            EXPECT_EQ(TextOf(add + "/Price"), "Add");
            EXPECT_TRUE(Press(add));
            ++added;
        }
        return added;
    }

    engine::PrefMap StoreOnDisk(const std::filesystem::path& file) {
        auto opened = engine::PreferenceTable::Open(file, engine::SyncLevel::Full);
        EXPECT_EQ(opened.status, engine::PreferenceTable::Status::Ok) << opened.error;
        return opened.values;
    }

    std::string CrashLog() {
        std::ifstream in(run.Dir() / "crash.log");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    GameRun run;
};

TEST_F(PlayThrough, TheFirstLandmarkEndsOnScreenAndTapToContinueOpensTheNext) {
    ASSERT_TRUE(run.Start());
    BuildToTheLastItem();
    // The screen keeps only what is left to do.
    EXPECT_FALSE(Shown("GameplayHud/BottomPanel"));
    EXPECT_FALSE(Shown("GameplayHud/OtherPanel"));
    const std::string money = GameRun::GM()->totalMoney.ToString();
    GameRun::GM()->UpdateEmployeeCount();
    GameRun::GM()->UpdateEmployeeEarning();
    EXPECT_EQ(GameRun::GM()->totalMoney.ToString(), money) << "a finished landmark sells no upgrade";

    const int ornaments = AddEveryOrnament();
    EXPECT_EQ(ornaments, 3);
    // The completion effect: confetti, the slow orbit, and the move on is on disk with
    // the finished landmark's ornaments cleared.
    EXPECT_TRUE(GameRun::GM()->confettiParticles->ActiveSelf());
    auto* orbit = World().FindObjectOfType<RotateAround>();
    ASSERT_NE(orbit, nullptr);
    EXPECT_TRUE(orbit->canRotate);
    const glm::vec3 before = orbit->transform().Position();
    run.Runner().RunFor(1.0);
    EXPECT_GT(glm::distance(before, orbit->transform().Position()), 0.5f);
    const engine::PrefMap saved = StoreOnDisk(run.Dir() / "preferences.db");
    EXPECT_EQ(std::get<int32_t>(saved.at("CurrentWorkingIndex")), 1);
    for (const auto& [key, value] : saved) {
        EXPECT_FALSE(key.starts_with("OrnamentsOf")) << key;
    }
    // The analytics events of the completion: each ornament once, then the landmark.
    AnalyticEvets::Instance()->Store()->Sync();
    std::multiset<std::string> events;
    std::string error;
    SDKBundle::AnalyticsStore::ReadAll(
        run.Dir(), [&](const SDKBundle::StoredEvent& e) { events.insert(e.destination + " " + e.name); }, error);
    EXPECT_EQ(events.count("analytics ornament_purchased"), 3u) << error;
    EXPECT_EQ(events.count("analytics world_0_completed"), 1u);
    EXPECT_EQ(events.count("analytics world_1_unlock"), 1u);

    ASSERT_TRUE(run.Runner().RunUntil([&] { return Shown(kTapPanel); }, 10.0));
    EXPECT_FALSE(Shown(kPrestigePanel));
    ASSERT_TRUE(Press(kTapPanel));
    EXPECT_TRUE(LoadingAnimation::Instance->IsShown());

    ASSERT_TRUE(run.Runner().RunUntil(
        [] { return GameRun::GM() != nullptr && GameRun::GM()->StartSequenceDone() && !GameRun::GM()->IsBuildingCompleted(); },
        60.0));
    Managers::GameManager& gm = *GameRun::GM();
    EXPECT_EQ(gm.CurrentWorkingIndex, 1);
    EXPECT_EQ(gm._building->Name(),
              "Building-" + std::to_string(Managers::BuildingOrderManager::Instance->getMyBuildingNumber(1)));
    EXPECT_FALSE(LoadingAnimation::Instance->IsShown());
    EXPECT_TRUE(Shown("GameplayHud/BottomPanel"));
    // The scene's own light takes the landmark's colour instead of the scene's white.
    engine::GameObject* sun = World().Find("Directional light");
    ASSERT_NE(sun, nullptr);
    EXPECT_NE(sun->GetComponent<engine::Light>()->color, glm::vec3(1.0f));
    // Leaving the scene saved through a store that was still there.
    EXPECT_EQ(CrashLog().find("no saved state"), std::string::npos) << CrashLog();

    ASSERT_TRUE(run.Relaunch());
    EXPECT_EQ(GameRun::GM()->CurrentWorkingIndex, 1);
}

// With a two-landmark order the second is the last: the prestige choice replaces
// tap-to-continue, and the reset clears exactly the progress keys.
TEST_F(PlayThrough, TheLastLandmarkLeadsToPrestigeAndTheResetStartsOverWithTheReward) {
    ASSERT_TRUE(run.Start());
    Preferences::Instance().SetBuilding_order("1,2");
    for (int landmark = 0; landmark < 2; ++landmark) {
        BuildToTheLastItem();
        AddEveryOrnament();
        if (landmark == 0) {
            ASSERT_TRUE(run.Runner().RunUntil([&] { return Shown(kTapPanel); }, 10.0));
            ASSERT_TRUE(Press(kTapPanel));
            ASSERT_TRUE(run.Runner().RunUntil(
                [] { return GameRun::GM() != nullptr && GameRun::GM()->StartSequenceDone() &&
                            !GameRun::GM()->IsBuildingCompleted(); },
                60.0));
            ASSERT_EQ(GameRun::GM()->CurrentWorkingIndex, 1);
        }
    }
    ASSERT_TRUE(run.Runner().RunUntil([&] { return Shown(kPrestigePanel); }, 10.0));
    EXPECT_FALSE(Shown(kTapPanel));
    EXPECT_TRUE(GameRun::GM()->CanResetData);
    // The last landmark's completion is on disk at once.
    EXPECT_EQ(StoreOnDisk(run.Dir() / "preferences.db").at("CurrentBrickIndex0"),
              engine::PrefValue(GameRun::GM()->bricks[0].currentBrickIndex));
    const int gems = GameRun::GM()->totalDiamonds;

    ASSERT_TRUE(Press(std::string(kPrestigePanel) + "/Window/GemsButton"));
    ASSERT_TRUE(run.Runner().RunUntil(
        [&] { return World().scenes().ActiveScene()->Name() == UiScripts::ResetData::sceneName; }, 5.0));
    const engine::PrefMap before =
        StoreOnDisk(run.Dir() / (std::string("preferences.db") + UiScripts::ResetData::backupSuffix));
    const engine::PrefMap after = StoreOnDisk(run.Dir() / "preferences.db");
    EXPECT_EQ(std::get<int32_t>(before.at("TotalDiamonds_")), gems + UiScripts::GamePlayGui::prestigeGems);
    std::set<std::string> changed;
    for (const auto& [key, value] : after) {
        auto it = before.find(key);
        if (it == before.end() || it->second != value) {
            changed.insert(key);
        }
    }
    for (const auto& [key, value] : before) {
        EXPECT_TRUE(after.contains(key)) << key << " was removed";
    }
    EXPECT_TRUE(changed.contains("CurrentWorkingIndex"));
    EXPECT_TRUE(changed.contains("IsFirstTimeStart"));
    EXPECT_TRUE(changed.contains("tutorial"));
    for (const std::string& key : changed) {
        const bool progress = key == "CurrentWorkingIndex" || key == "IsFirstTimeStart" || key == "tutorial" ||
                              key == "CurrentBrickIndex0" || key == "CurrentBrickIndex1" ||
                              key == "CurrentBrickIndex2" || key == "CurrentBrickIndex3";
        EXPECT_TRUE(progress) << key << " changed by the reset";
    }
    for (const char* key : {"CurrentWorkingIndex", "IsFirstTimeStart", "CurrentBrickIndex0", "CurrentBrickIndex1",
                            "CurrentBrickIndex2", "CurrentBrickIndex3"}) {
        EXPECT_EQ(after.at(key), engine::PrefValue(0)) << key;
    }
    EXPECT_EQ(after.at("tutorial"), engine::PrefValue(1));

    // Play starts again on the first landmark, with the reward.
    ASSERT_TRUE(run.Runner().RunUntil(
        [] { return GameRun::GM() != nullptr && GameRun::GM()->StartSequenceDone(); }, 60.0));
    Managers::GameManager& gm = *GameRun::GM();
    EXPECT_EQ(gm.CurrentWorkingIndex, 0);
    EXPECT_EQ(gm._building->Name(), "Building-1");
    EXPECT_EQ(gm.totalDiamonds, gems + UiScripts::GamePlayGui::prestigeGems);
    EXPECT_EQ(gm.totalMoney.ToString(), "0");
    EXPECT_EQ(gm._totalEmployeesUnlocked, 1);
    EXPECT_EQ(GameRun::VisibleItems(0), 0);
}

// The other prestige choice: the upgrade time falls to 80 %.
TEST_F(PlayThrough, TheUpgradeTimePrestigeLowersTheSettingByAFifth) {
    ASSERT_TRUE(run.Start());
    Preferences::Instance().SetBuilding_order("1");
    Preferences::Instance().SetUpgrade_time_seconds(50);
    BuildToTheLastItem();
    AddEveryOrnament();
    ASSERT_TRUE(run.Runner().RunUntil([&] { return Shown(kPrestigePanel); }, 10.0));
    ASSERT_TRUE(Press(std::string(kPrestigePanel) + "/Window/SpeedButton"));
    EXPECT_EQ(Preferences::Instance().Upgrade_time_seconds(), 40);
    ASSERT_TRUE(run.Runner().RunUntil(
        [&] { return World().scenes().ActiveScene()->Name() == UiScripts::ResetData::sceneName; }, 5.0));
    ASSERT_TRUE(run.Runner().RunUntil(
        [] { return GameRun::GM() != nullptr && GameRun::GM()->StartSequenceDone(); }, 60.0));
    EXPECT_EQ(GameRun::GM()->CurrentWorkingIndex, 0);
    EXPECT_EQ(GameRun::VisibleItems(0), 0);

    // The launch writes the tuned value again (the failover table's 30); the earned fifth stays off.
    ASSERT_TRUE(run.Relaunch());
    EXPECT_EQ(Preferences::Instance().Upgrade_time_seconds(), 24);
}

// A run that starts on a save of a landmark already finished reports nothing as done
// in it: the items and the completion belong to the run that placed them.
TEST_F(PlayThrough, TheRunReportCountsOnlyWhatTheRunDid) {
    ASSERT_TRUE(run.Start());
    BuildToTheLastItem();
    const app::RunReport first = run.Runner().Report();
    EXPECT_EQ(first.buildingsCompleted, 1);
    EXPECT_EQ(first.itemsPlaced, first.itemsInBuilding);
    run.Runner().Session().Close(); // quits, and so saves the finished landmark

    app::HeadlessRunner::Settings s;
    s.dataDir = run.Dir();
    app::HeadlessRunner again(s);
    std::string error;
    ASSERT_TRUE(again.Start(error)) << error;
    ASSERT_TRUE(again.RunUntil([] { return GameRun::GM() != nullptr && GameRun::GM()->IsBuildingCompleted(); }, 60.0));
    again.RunFor(10.0);
    const app::RunReport second = again.Report();
    EXPECT_EQ(second.itemsPlacedInBuilding, first.itemsInBuilding) << "the save put every item back";
    EXPECT_EQ(second.buildingsCompleted, 0);
    EXPECT_EQ(second.itemsPlaced, 0);
}

// While building, the side button's marker tells of a new ornament; the panel offers
// what the progress allows, and adding one closes it.
TEST_F(PlayThrough, AnOrnamentIsAddedFromTheSideButtonWhileBuilding) {
    run.SkipTutorial(); // its panels would hide the side buttons
    ASSERT_TRUE(run.Start());
    const std::string button = "GameplayHud/OtherPanel/OrnamentButton";
    const std::string window = std::string(kOrnamentPanel) + "/Window";
    EXPECT_FALSE(Shown(button + "/New"));
    PlayUntil([&] { return Shown(button + "/New"); });
    ASSERT_TRUE(Press(button));
    EXPECT_FALSE(Shown(button + "/New"));
    EXPECT_TRUE(Shown(window + "/BackButton"));
    EXPECT_EQ(TextOf(window + "/Slot0/Name"), "Flag");
    EXPECT_EQ(TextOf(window + "/Slot0/AddButton/Price"), "Add");
    EXPECT_EQ(TextOf(window + "/Slot1/AddButton/Price"), "Req. 25%");
    EXPECT_EQ(TextOf(window + "/Slot1/Notify"), "25% Advancement Required.");
    EXPECT_FALSE(Press(window + "/Slot1/AddButton")) << "not yet available";
    EXPECT_FALSE(Shown(window + "/Slot3")) << "the first landmark has three ornaments";
    ASSERT_TRUE(Press(window + "/Slot0/AddButton"));
    EXPECT_FALSE(Shown(kOrnamentPanel));
    EXPECT_TRUE(Shown("GameplayHud/OtherPanel"));
    auto* ornaments = GameRun::GM()->_building->GetComponentInChildren<BuildingScripts::BuildingOrnamentScript>(true);
    ASSERT_NE(ornaments, nullptr);
    EXPECT_TRUE(ornaments->IsOrnamentOwned(0));
    EXPECT_TRUE(ornaments->ornamentsList[0]->ActiveSelf());
    // Reopened, the owned one reads "Added".
    ASSERT_TRUE(Press(button));
    EXPECT_EQ(TextOf(window + "/Slot0/AddButton/Price"), "Added");
    EXPECT_EQ(TextOf(window + "/Slot0/Notify"), "Added To Building");
    // The way back grows in a moment after the shop opens, and works from then on.
    EXPECT_FALSE(Press(window + "/BackButton"));
    run.Runner().RunFor(1.0);
    EXPECT_FALSE(Press(window + "/BackButton"));
    run.Runner().RunFor(0.5);
    ASSERT_TRUE(Press(window + "/BackButton"));
    EXPECT_FALSE(Shown(kOrnamentPanel));
}

} // namespace
