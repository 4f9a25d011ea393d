// When saves run and what the player is told when they fail: the real scenes, stepped by
// the headless runner.
#include "buildings/BuildingOrderManager.h"
#include "economy/Preferences.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "scenario/GameRun.h"
#include "support/TempDir.h"
#include "ui/GamePlayGui.h"

#include <cstdlib>
#include <fstream>
#include <limits>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <vector>

namespace {

using scenario::GameRun;

std::vector<int> Placed() {
    std::vector<int> placed;
    for (const Managers::Bricks& b : GameRun::GM()->bricks) {
        placed.push_back(b.currentBrickIndex);
    }
    return placed;
}

// What another reader of the file sees, flushed or not in this process.
int StoredBricks(const std::filesystem::path& dir, int group) {
    auto reader = engine::PreferenceStore::Open(dir / "preferences.db");
    return reader->GetInt("CurrentBrickIndex" + std::to_string(group), -1);
}

// A pause, focus loss or quit in the first moments after loading used to write every
// group's count as 0: the start sequence had not put the saved bricks back yet.
TEST(SaveSafety, ASaveBeforeTheSavedBricksAreBackWritesNothing) {
    GameRun run(true);
    ASSERT_TRUE(run.Start());
    run.Runner().RunFor(240.0);
    const std::vector<int> placed = Placed();
    ASSERT_GT(placed[0], 5);

    std::string error;
    ASSERT_TRUE(run.Runner().Relaunch(0.0, error)) << error;
    ASSERT_TRUE(run.Runner().RunUntil([] { return GameRun::GM() && GameRun::GM()->flagDownloaded; }, 30.0));
    ASSERT_FALSE(GameRun::GM()->StartSequenceDone());
    EXPECT_FALSE(GameRun::GM()->SaveData());
    run.Runner().Pause();
    run.Runner().Session().World().SendApplicationFocus(false);
    EXPECT_EQ(StoredBricks(run.Dir(), 0), placed[0]);

    ASSERT_TRUE(run.Relaunch()); // quits as the app does: the quit save is skipped too
    EXPECT_EQ(Placed(), placed);
}

// Killed during play, a session used to lose all of it: no save ran between the save points.
TEST(SaveSafety, TheAutosaveKeepsPlayWithoutAnySavePoint) {
    const double before = Managers::GameManager::autosaveSeconds;
    Managers::GameManager::autosaveSeconds = 5.0;
    GameRun run(true);
    ASSERT_TRUE(run.Start());
    run.Runner().RunFor(200.0);
    const int stored = StoredBricks(run.Dir(), 0);
    Managers::GameManager::autosaveSeconds = before;
    EXPECT_GT(stored, 5);
    EXPECT_LE(stored, GameRun::GM()->bricks[0].currentBrickIndex);
}

// A small file system of its own, so that it can be filled or made read-only.
class SmallDisk {
public:
    SmallDisk() {
        if (::mount("plinthor-test", _dir.Path().c_str(), "tmpfs", 0, "size=1m") != 0) {
            _why = std::string("cannot mount a tmpfs here (") + std::strerror(errno) + ")";
        }
    }
    ~SmallDisk() {
        if (_why.empty()) {
            ::umount2(_dir.Path().c_str(), MNT_DETACH);
        }
    }
    const std::string& Unavailable() const { return _why; }
    std::filesystem::path Path() const { return _dir.Path(); }
    // Writes a filler file until the disk is full.
    void Fill() {
        std::ofstream filler(_dir / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size()) && filler.flush()) {
        }
    }
    void Free() { std::filesystem::remove(_dir / "filler"); }
    // A read-only view of a folder of the disk (files already open stay writable).
    bool MakeReadOnly(const std::filesystem::path& folder) {
        return ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
               ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }
    bool MakeWritable(const std::filesystem::path& folder) { return ::umount2(folder.c_str(), 0) == 0; }

private:
    testsupport::TempDir _dir;
    std::string _why;
};

class SaveProblems : public ::testing::Test {
protected:
    void SetUp() override {
        if (!disk.Unavailable().empty()) {
            GTEST_SKIP() << disk.Unavailable();
        }
        app::HeadlessRunner::Settings s;
        s.dataDir = disk.Path() / "data";
        s.autoplay = true;
        runner = std::make_unique<app::HeadlessRunner>(s);
        std::string error;
        ASSERT_TRUE(runner->Start(error)) << error;
        ASSERT_TRUE(runner->RunUntil([] { return GameRun::GM() && GameRun::GM()->StartSequenceDone(); }, 30.0));
        runner->RunFor(60.0);
        ASSERT_TRUE(GameRun::GM()->SaveData());
    }

    // Saves while play goes on until one fails; false when all landed.
    bool PlayUntilASaveFails() {
        for (int i = 0; i < 400; ++i) {
            GameRun::GM()->UpdateDiamonds(1);
            if (!GameRun::GM()->SaveData()) {
                return true;
            }
        }
        return false;
    }
    engine::GameObject& Banner() { return *UiScripts::GamePlayGui::Instance->saveProblemBanner; }
    std::string BannerText() { return UiScripts::GamePlayGui::Instance->saveProblemText->text; }

    SmallDisk disk;
    std::unique_ptr<app::HeadlessRunner> runner;
};

TEST_F(SaveProblems, AFullDiskShowsTheBannerUntilASaveLandsAndLosesNothing) {
    EXPECT_FALSE(Banner().ActiveSelf());
    disk.Fill();
    ASSERT_TRUE(PlayUntilASaveFails()) << "the disk never filled";
    runner->RunFor(0.1);
    EXPECT_TRUE(Banner().ActiveSelf());
    EXPECT_EQ(BannerText(), "Progress is not being saved: the disk is full");
    EXPECT_EQ(UiScripts::GamePlayGui::Instance->quitSaveText->text, BannerText()) << "the quit panel agrees";
    EXPECT_TRUE(engine::CrashLog().Contains("trying once more"));

    disk.Free();
    runner->RunFor(1.0);
    const int gems = GameRun::GM()->totalDiamonds;
    ASSERT_TRUE(GameRun::GM()->SaveData());
    runner->RunFor(0.1);
    EXPECT_FALSE(Banner().ActiveSelf());
    EXPECT_EQ(UiScripts::GamePlayGui::Instance->quitSaveText->text, "Your progress is saved.");
    std::string error;
    ASSERT_TRUE(runner->Relaunch(0.0, error)) << error;
    ASSERT_TRUE(runner->RunUntil([] { return GameRun::GM() && GameRun::GM()->StartSequenceDone(); }, 30.0));
    EXPECT_EQ(GameRun::GM()->totalDiamonds, gems);
}

// The folder turned read-only between launches: the game plays on, says that it is not
// saving, and the save on disk is still there once the folder can be written again.
TEST_F(SaveProblems, AReadOnlyFolderShowsTheBannerAndKeepsTheSaveOnDisk) {
    const int gems = GameRun::GM()->totalDiamonds;
    runner->Session().Close();
    ASSERT_TRUE(disk.MakeReadOnly(disk.Path() / "data")) << std::strerror(errno);
    std::string error;
    ASSERT_TRUE(runner->Relaunch(0.0, error)) << error;
    ASSERT_TRUE(runner->RunUntil([] { return GameRun::GM() && GameRun::GM()->StartSequenceDone(); }, 30.0));
    EXPECT_EQ(GameRun::GM()->totalDiamonds, gems) << "the save is read";
    EXPECT_FALSE(GameRun::GM()->SaveData());
    runner->RunFor(0.1);
    EXPECT_TRUE(Banner().ActiveSelf());
    EXPECT_EQ(BannerText().rfind("Progress is not being saved: ", 0), 0u) << BannerText();
    runner->Session().Close();

    ASSERT_TRUE(disk.MakeWritable(disk.Path() / "data")) << std::strerror(errno);
    ASSERT_TRUE(runner->Relaunch(0.0, error)) << error;
    ASSERT_TRUE(runner->RunUntil([] { return GameRun::GM() && GameRun::GM()->StartSequenceDone(); }, 30.0));
    EXPECT_EQ(GameRun::GM()->totalDiamonds, gems);
    EXPECT_TRUE(GameRun::GM()->SaveData());
}

} // namespace

namespace {

// Values no play can reach (an edited or damaged store) used to hang the replay of the saved
// bricks or overflow the price arithmetic; they are taken into range with a logged line.
TEST(SaveSafety, StoredValuesOutOfRangeAreClampedWithALoggedLine) {
    GameRun run;
    {
        auto store = engine::PreferenceStore::Open(run.Dir() / "preferences.db");
        const int32_t huge = std::numeric_limits<int32_t>::max();
        store->SetInt("IsFirstTimeStart", 1);
        for (const char* key : {"CurrentWorkingIndex", "TotalEmployeesUnlocked", "CurrentBrickIndex0",
                                "MultiplyFactorCountIndex", "CurrentLevel", "TotalDiamonds_"}) {
            store->SetInt(key, huge);
        }
        store->SetFloat("EmployeeCurrentSpeed", std::numeric_limits<float>::infinity());
        ASSERT_TRUE(store->Flush());
    }
    engine::EngineLog().Clear();
    ASSERT_TRUE(run.Start());
    Managers::GameManager& gm = *GameRun::GM();
    EXPECT_EQ(gm.CurrentWorkingIndex,
              Managers::BuildingOrderManager::EntryCount(Preferences::Instance().Building_order()) - 1)
        << "the last landmark of the order";
    EXPECT_EQ(gm.bricks[0].currentBrickIndex, gm.bricks[0].ItemCount());
    EXPECT_LE(gm.employeeSpeed, gm.employeeMaxSpeed);
    EXPECT_TRUE(engine::EngineLog().Contains("Saved value out of range: CurrentBrickIndex0 = 2147483647"));
    run.Runner().RunFor(5.0);
}

} // namespace
