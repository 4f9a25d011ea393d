#include "app/ScriptRun.h"
#include "engine/DataDirectory.h"
#include "engine/PreferenceStore.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

// The HUD played through the headless runner's QA script, control by control,
// by the paths the HUD's notes list.
class HudScriptTest : public apptest::ScriptRun {};

TEST_F(HudScriptTest, EveryControlIsClickableByItsPath) {
    const std::string script = R"(
# the bar fills in 35 s from a fresh start
wait 36
click GameplayHud/LevelUpButton
click GameplayHud/LevelUpPanel/Window/GemButton
click GameplayHud/NoGemsPanel/Window/CloseButton
click GameplayHud/LevelUpPanel/Window/CollectButton
expect level 1
expect totalDiamonds 0
wait 240
click GameplayHud/BottomPanel/CountButton
click GameplayHud/BottomPanel/EarningButton
click GameplayHud/BottomPanel/SpeedButton
expect workers 2
)";
    EXPECT_EQ(Run(script), 0) << err;
    EXPECT_EQ(runner->Failure(), "");
    // What the clicks bought, as the game saved it on quitting.
    auto saved = engine::PreferenceStore::Open(engine::DataDirectory(DataDir()).PreferencesFile());
    EXPECT_EQ(saved->GetInt("MultiplyFactorEarningIndex"), 2);
    EXPECT_EQ(saved->GetInt("MultiplyFactorSpeedIndex"), 2);
    EXPECT_EQ(saved->GetInt("MultiplyFactorCountIndex"), 2);
    EXPECT_EQ(saved->GetInt("CurrentLevel"), 1);
}

// A control the player could not press now is refused, and the run fails with why.
TEST_F(HudScriptTest, AClickOnAControlThatCannotBePressedFailsTheRun) {
    const std::string cases[] = {
        "click GameplayHud/LevelUpButton\n",                   // the bar is not full yet
        "wait 1\nclick GameplayHud/BottomPanel/SpeedButton\n", // no money
        "wait 36\nclick GameplayHud/LevelUpButton\nclick GameplayHud/LevelUpPanel/Window/VideoButton\n",
    };
    for (const std::string& script : cases) {
        SCOPED_TRACE(script);
        EXPECT_NE(Run(script), 0);
        EXPECT_NE(err.find("GameplayHud/"), std::string::npos) << err;
    }
}

// 1, 2 and 3 press the upgrade buttons: after the same play, the keys have bought what
// the clicks bought, and a key the button would refuse buys nothing.
TEST_F(HudScriptTest, TheUpgradeKeysBuyWhatTheButtonsBuy) {
    struct Outcome {
        int earning, speed, count;
        std::string money;
    };
    // Five minutes of the first landmark earn enough for the three upgrades (4.5K).
    auto play = [this](const std::string& refused, const std::string& earning, const std::string& speed,
                       const std::string& count) {
        const std::string script = "wait 1\n" + refused + "\nwait 300\n" + count + "\n" + earning + "\n" +
                                   speed + "\nexpect workers 2\ndump " + (dir / "d.json").string() + "\n";
        EXPECT_EQ(Run(script), 0) << err;
        auto saved = engine::PreferenceStore::Open(engine::DataDirectory(DataDir()).PreferencesFile());
        std::ifstream dump(dir / "d.json");
        const auto report = nlohmann::json::parse(dump, nullptr, false);
        return Outcome{saved->GetInt("MultiplyFactorEarningIndex"), saved->GetInt("MultiplyFactorSpeedIndex"),
                       saved->GetInt("MultiplyFactorCountIndex"),
                       report.value("totalMoney", std::string("?"))};
    };
    // The button refuses the first speed upgrade (no money yet): a click would fail the
    // run, so the click play leaves it out and the key play presses it anyway.
    const Outcome keys = play("key Alpha2", "key Alpha1", "key Alpha2", "key Alpha3");
    const Outcome clicks =
        play("wait 0", "click GameplayHud/BottomPanel/EarningButton",
             "click GameplayHud/BottomPanel/SpeedButton", "click GameplayHud/BottomPanel/CountButton");
    EXPECT_EQ(keys.earning, 2);
    EXPECT_EQ(keys.speed, 2) << "one speed upgrade: the first key press had no money";
    EXPECT_EQ(keys.count, 2);
    EXPECT_EQ(keys.earning, clicks.earning);
    EXPECT_EQ(keys.speed, clicks.speed);
    EXPECT_EQ(keys.count, clicks.count);
    EXPECT_EQ(keys.money, clicks.money) << "the same prices were paid";
}

// Esc closes the panel on top with its own dismiss button, else asks before quitting;
// the upgrade keys wait while a panel is open; the quit button ends the run.
TEST_F(HudScriptTest, EscClosesThePanelOnTopOrAsksBeforeQuitting) {
    const std::string script = R"(
key Escape
expect openPanel QuitPanel
key Escape
expect openPanel none
wait 36
click GameplayHud/LevelUpButton
click GameplayHud/LevelUpPanel/Window/GemButton
expect openPanel NoGemsPanel
key Escape
expect openPanel LevelUpPanel
key Escape
expect openPanel none
expect level 1
wait 240
key Escape
key Alpha3
expect workers 1
click GameplayHud/QuitPanel/Window/QuitButton
wait 1000
)";
    EXPECT_EQ(Run(script), 0) << err;
    EXPECT_LT(runner->GameSeconds(), 300.0) << "the quit button ended the run";
}

} // namespace
