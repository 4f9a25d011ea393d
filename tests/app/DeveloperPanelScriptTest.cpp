/*
 * Drives the developer panel in several game runs that share one data folder, so each run starts
 * from what the one before it saved. The first run goes without the developer build, the next uses
 * the panel's actions and saves, and the third deletes the preferences. The folder is listed
 * before the deletion and compared after it, then a last plain run checks that the game starts
 * from zero. The order matters: each step needs the files or values left by the earlier ones.
 */
#include "app/HeadlessRunner.h"
#include "app/QaScript.h"
#include "engine/PreferenceStore.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The developer panel of `--dev`, played through its controls by QA scripts on one data
// folder: its actions, then the deletion of every preference, which must leave a fresh
// game and every other file of the folder in place.
class DeveloperPanelScriptTest : public ::testing::Test {
protected:
    // Lives as long as one test, so all runs of that test see the same saved game.
    testsupport::TempDir dir;
    std::string err;

    // Plays one script in a new runner and returns its exit status, 0 when the script held. The
    // output is kept in err, where the assertions take it from to explain a failed run.
    int Run(const std::string& script, bool development) {
        app::HeadlessRunner::Settings settings;
        settings.dataDir = dir.Path();
        settings.startup.developmentBuild = development;
        settings.prefs["tutorial"] = engine::PrefValue(1); // its panels would hide the side buttons
        std::string error;
        EXPECT_TRUE(app::QaScript::Parse(script, settings.script, error)) << error;
        settings.hasScript = true;
        app::HeadlessRunner runner(settings);
        std::ostringstream out;
        const int status = runner.Run(out);
        err = out.str();
        return status;
    }
};

constexpr const char* dev = "GameplayHud/InfiniteEarning/DeveloperPanel/Window/";

TEST_F(DeveloperPanelScriptTest, EveryActionWorksAndDeletingThePreferencesLeavesAFreshGameAndTheRestOfTheFolder) {
    // A std::string is needed because two string literals cannot be joined with +; the scripts
    // below put this path between literals.
    const std::string p = dev;
    // Without --dev there is no developer panel at all.
    EXPECT_EQ(Run("wait 3\nexpect-hidden GameplayHud/OtherPanel/DeveloperButton\n", false), 1)
        << "a path that names no object fails: the button is not built";

    // The expected values follow from the clicks: two steps up take the boost factor from x2.0 to
    // x3.0, so one step is 0.5, and one step up sets the minutes to 2, which the started booster
    // shows as 02:00s. SkipButton moves currentWorkingIndex from 0 to 1, and the panel counts
    // buildings from one, so it then shows Building 2.
    const std::string actions = "wait-until GameplayHud/OtherPanel/DeveloperButton 10\nwait 3\n"
                                "click GameplayHud/OtherPanel/DeveloperButton\n"
                                "expect-visible GameplayHud/InfiniteEarning/DeveloperPanel\n"
                                "expect-text " + p + "Building Building 1\n"
                                "click " + p + "GemsButton\n"
                                "expect totalDiamonds 5000\n"
                                "expect-text GameplayHud/TopBar/GemCounter/Text 5000\n"
                                "click " + p + "MoneyButton\n"
                                "expect-text GameplayHud/TopBar/MoneyCounter/Text 100.0M\n"
                                "expect-text " + p + "BoostFactor/Value x2.0\n"
                                "click " + p + "BoostFactor/Slider/Up\n"
                                "click " + p + "BoostFactor/Slider/Up\n"
                                "expect-text " + p + "BoostFactor/Value x3.0\n"
                                "click " + p + "BoostMinutes/Slider/Up\n"
                                "expect-text " + p + "BoostMinutes/Value 2 min\n"
                                "click " + p + "BoostButton\n"
                                "expect boostFactor 3\n"
                                "expect booster 02:00s\n"
                                "click " + p + "QueueWait/Slider/Down\n"
                                "expect-text " + p + "QueueWait/Value 0.25 s\n"
                                "click " + p + "SkipButton\n"
                                "wait-until GameplayHud/OtherPanel/DeveloperButton 20\nwait 3\n"
                                "expect currentWorkingIndex 1\n"
                                "click GameplayHud/OtherPanel/DeveloperButton\n"
                                "expect-text " + p + "Building Building 2\n"
                                "click " + p + "CloseButton\n"
                                "expect-hidden GameplayHud/InfiniteEarning/DeveloperPanel\n"
                                "click GameplayHud/BottomPanel/CountButton\n" // a game worth saving
                                "quit\n";
    // The run must succeed before going on, as the deletion below needs the 5000 diamonds it
    // saved.
    ASSERT_EQ(Run(actions, true), 0) << err;

    // A second launch keeps a backup of the saved game; other files lie beside the store.
    std::ofstream(dir / "keep.txt") << "not the game's store";
    // The deletion is first declined and then confirmed. The 5000 diamonds checked after NoButton
    // show that opening the question alone deletes nothing.
    const std::string wipe = "wait-until GameplayHud/OtherPanel/DeveloperButton 10\nwait 3\n"
                             "expect totalDiamonds 5000\n"
                             "click GameplayHud/OtherPanel/DeveloperButton\n"
                             "click " + p + "DeleteButton\n"
                             "expect-visible GameplayHud/InfiniteEarning/ConfirmDelete\n"
                             "click GameplayHud/InfiniteEarning/ConfirmDelete/Window/NoButton\n"
                             "expect-hidden GameplayHud/InfiniteEarning/ConfirmDelete\n"
                             "expect totalDiamonds 5000\n"
                             "click " + p + "DeleteButton\n"
                             "click GameplayHud/InfiniteEarning/ConfirmDelete/Window/YesButton\n"
                             "wait 1000\n";
    // Both files have to be there before the deletion, or the checks after it would pass without
    // proving anything.
    ASSERT_TRUE(fs::exists(dir / "preferences.db"));
    ASSERT_TRUE(fs::exists(dir / "preferences.db.bak")) << "the backup of the saved game, made at launch";
    // Listed after keep.txt was written and before the deletion, so the list holds what must
    // survive it.
    std::vector<std::string> before;
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        before.push_back(entry.path().filename().string());
    }
    ASSERT_EQ(Run(wipe, true), 0) << err;
    EXPECT_FALSE(fs::exists(dir / "preferences.db.bak")) << "the backup would bring the game back";
    // The list also names preferences.db itself, so the store has to remain as a file even though
    // its values are gone.
    for (const std::string& name : before) {
        if (name != "preferences.db.bak") {
            EXPECT_TRUE(fs::exists(dir / name)) << name << " is not the game's store and stays";
        }
    }
    {
        // The inner scope lets go of the store before the next run opens the same file.
        auto store = engine::PreferenceStore::Open(dir / "preferences.db");
        EXPECT_TRUE(store->Values().empty()) << "nothing was saved on the way out";
    }
    // Played without the developer build, so an ordinary launch is shown to start with no
    // diamonds, at the first building and at level 0.
    ASSERT_EQ(Run("wait 3\nexpect totalDiamonds 0\nexpect currentWorkingIndex 0\nexpect level 0\n", false), 0)
        << err;
}

} // namespace
