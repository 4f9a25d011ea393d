#include "app/ScriptRun.h"
#include "engine/DataDirectory.h"
#include "engine/PreferenceStore.h"

#include <gtest/gtest.h>
#include <memory>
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

} // namespace
