#include "app/QaScript.h"
#include "app/ScriptRun.h"
#include "engine/DataDirectory.h"
#include "engine/PreferenceStore.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// QA scripts that check the screen, played by the headless runner on a fresh game.
class ScriptRunnerTest : public apptest::ScriptRun {};

// The first worker: wait until the player can afford it, check the button and its
// price as the player reads them, buy it and read the next price.
const char* const kFirstWorker = R"(
wait-until GameplayHud/BottomPanel/CountButton 120
expect-visible GameplayHud/BottomPanel/CountButton
expect-text GameplayHud/BottomPanel/CountButton/Price 1.0K
expect-text GameplayHud/BottomPanel/CountButton/Level lvl. 1
expect-text GameplayHud/TopBar/MoneyCounter/Text 1.0K
expect-hidden GameplayHud/LevelUpPanel
click GameplayHud/BottomPanel/CountButton
expect-text GameplayHud/BottomPanel/CountButton/Price 333
expect-text GameplayHud/BottomPanel/CountButton/Level lvl. 2
expect workers 2
)";

TEST_F(ScriptRunnerTest, WaitsForTheFirstWorkerAndBuysItByWhatTheScreenShows) {
    ASSERT_EQ(Run(kFirstWorker), 0) << err;
    // The purchase reached the saved game, and the wait ended as soon as the player could pay.
    auto saved = engine::PreferenceStore::Open(engine::DataDirectory(DataDir()).PreferencesFile());
    EXPECT_EQ(saved->GetInt("TotalEmployeesUnlocked"), 2);
    const app::RunReport r = runner->Report();
    EXPECT_GT(r.gameSeconds, 10.0);
    EXPECT_LT(r.gameSeconds, 120.0);
}

// A check right at the start or after a relaunch sees the first frame the player sees,
// not the scene as it was built, where every upgrade button is still pressable.
TEST_F(ScriptRunnerTest, ChecksSeeALaunchFromItsFirstFrame) {
    for (const std::string start : {"", "wait 1\nrelaunch\n"}) {
        SCOPED_TRACE(start);
        EXPECT_EQ(Run(start + "wait-until GameplayHud/BottomPanel/CountButton 0.5\n"), 1);
        EXPECT_NE(err.find("CountButton to be interactable; it is shown, not interactable"),
                  std::string::npos)
            << err;
    }
}

// Each check names the path, what it expected and what the screen showed.
TEST_F(ScriptRunnerTest, AFailedCheckSaysWhatItExpectedAndWhatWasShown) {
    struct Case {
        std::string script;
        std::string says;
    };
    const Case cases[] = {
        {"expect-visible GameplayHud/LevelUpPanel/Window/CollectButton\n",
         "line 1: expected GameplayHud/LevelUpPanel/Window/CollectButton visible; it is hidden "
         "(GameplayHud/LevelUpPanel is inactive)"},
        {"wait 1\nexpect-text GameplayHud/BottomPanel/CountButton/Price 9.9K\n",
         "line 2: expected GameplayHud/BottomPanel/CountButton/Price to show \"9.9K\"; it shows \"1.0K\""},
        {"expect-text GameplayHud/BottomPanel/CountButton 1.0K\n",
         "expected GameplayHud/BottomPanel/CountButton to show \"1.0K\"; it shows no text"},
        {"expect-hidden GameplayHud/BottomPanel/CountButton\n",
         "expected GameplayHud/BottomPanel/CountButton hidden; it is shown, not interactable"},
        // A mistyped path is not a hidden panel.
        {"expect-hidden GameplayHud/LevelUpPanl\n",
         "there is no object GameplayHud/LevelUpPanl, shown or hidden"},
        {"wait-until GameplayHud/BottomPanel/SpeedButton 2\n",
         "waited 2 s for GameplayHud/BottomPanel/SpeedButton to be interactable; it is shown, not "
         "interactable"},
        {"wait-until GameplayHud/LevelUpPanel/Window/CollectButton 1\n",
         "it is hidden (GameplayHud/LevelUpPanel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(Run(c.script), 1);
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
    }
}

// The report shows the screen: the scene, the open panels and each object's state.
TEST_F(ScriptRunnerTest, TheDumpShowsTheOpenPanelsAndWhatTheyCover) {
    const std::filesystem::path file = dir / "panel.json";
    const std::string script = "wait 36\nclick GameplayHud/LevelUpButton\n"
                               "expect-visible GameplayHud/LevelUpPanel/Window/CollectButton\n"
                               "click GameplayHud/LevelUpPanel/Window/GemButton\n"; // no gems: a box opens
    ASSERT_EQ(Run(script + "dump " + file.string() + "\n"), 0) << err;
    std::ifstream in(file);
    const nlohmann::json ui = nlohmann::json::parse(in)["ui"];
    EXPECT_EQ(ui["scene"], "Main Scene");
    EXPECT_EQ(ui["panels"], nlohmann::json::array({"LevelUpPanel", "NoGemsPanel"}));
    std::map<std::string, nlohmann::json> byPath;
    for (const nlohmann::json& o : ui["objects"]) {
        byPath[o["path"].get<std::string>()] = o;
    }
    const nlohmann::json collect = byPath["GameplayHud/LevelUpPanel/Window/CollectButton"];
    EXPECT_EQ(collect["interactable"], true);
    EXPECT_EQ(collect["coveredBy"], "GameplayHud/NoGemsPanel"); // a tap would land on the box's backdrop
    EXPECT_FALSE(byPath["GameplayHud/NoGemsPanel/Window/CloseButton"].contains("coveredBy"));
    EXPECT_EQ(byPath["GameplayHud/NoGemsPanel/Window/CloseButton"]["interactable"], true);
    EXPECT_EQ(byPath["GameplayHud/LevelUpPanel/Window/VideoButton"]["interactable"], false);
    EXPECT_EQ(byPath["GameplayHud/LevelUpPanel/Window/Title"]["text"], "LEVEL UP!");
    EXPECT_EQ(byPath["GameplayHud/NoGemsPanel/Window/Text"]["text"], "Not enough gems!");
    EXPECT_EQ(byPath["GameplayHud/BottomPanel/CountButton/Title"]["text"], "WORKERS");
    EXPECT_EQ(byPath.count("GameplayHud/LoadErrorPanel"), 0U); // hidden objects are left out
    EXPECT_EQ(byPath["GameplayHud/PermanentEarning/BadgeOut"]["onScreen"], false);
}

TEST(QaScriptTest, RefusesMalformedScreenCommandsWithTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"expect-visible\n", "line 1: expect-visible needs an argument"},
        {"wait 1\nexpect-text GameplayHud/TopBar\n", "line 2: expect-text takes an object path and the text"},
        {"wait-until GameplayHud/LevelUpButton\n", "wait-until takes an object path and the most seconds"},
        {"wait-until GameplayHud/LevelUpButton soon\n",
         "wait-until takes an object path and the most seconds"},
        {"screenshot\n", "screenshot needs an argument"},
    };
    for (const auto& [script, says] : cases) {
        std::vector<app::QaCommand> out;
        std::string error;
        EXPECT_FALSE(app::QaScript::Parse(script, out, error)) << script;
        EXPECT_NE(error.find(says), std::string::npos) << error;
    }
    // The text of expect-text is the rest of the line, inner spaces kept, the line end dropped.
    std::vector<app::QaCommand> out;
    std::string error;
    ASSERT_TRUE(app::QaScript::Parse("expect-text A/B WATCH VIDEO  x5 \r\n", out, error)) << error;
    EXPECT_EQ(out.at(0).text, "A/B");
    EXPECT_EQ(out.at(0).value, "WATCH VIDEO  x5");
}

// A headless run has no frames: `screenshot` is skipped with a note, so one script
// serves the window and the headless runner.
TEST_F(ScriptRunnerTest, AHeadlessScreenshotIsSkippedWithANote) {
    EXPECT_EQ(Run("wait 1\nscreenshot " + (dir / "s.png").string() + "\nexpect launches 1\n"), 0) << err;
    EXPECT_FALSE(std::filesystem::exists(dir / "s.png"));
    EXPECT_NE(err.find("script line 2: screenshot " + (dir / "s.png").string() + " skipped"),
              std::string::npos)
        << err;
}

} // namespace
