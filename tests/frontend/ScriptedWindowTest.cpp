#include "engine/PreferenceStore.h"
#include "frontend/Screenshot.h"
#include "rewards/WheelPrize.h"
#include "scenes/WheelArt.h"
#include "support/ShellCommand.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stb_image.h>
#include <string>

namespace frontend::test {
namespace {

// A data folder whose player is past the tutorial, whose panels hold the pop-up slot.
void SkipTutorial(const std::filesystem::path& data) {
    std::filesystem::create_directories(data);
    auto store = engine::PreferenceStore::Open(data / "preferences.db");
    store->SetInt("tutorial", 1);
    ASSERT_TRUE(store->Flush());
}


#ifdef PLINTHOR_BINARY
using Outcome = testsupport::ShellResult;

// The game binary run in `folder` with `args`, its error output folded in.
Outcome Plinthor(const std::string& args, const std::filesystem::path& folder) {
    return testsupport::RunShell("cd '" + folder.string() + "' && " + PLINTHOR_BINARY + " " + args + " 2>&1");
}

Pixels Load(const std::filesystem::path& file) {
    Pixels p;
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load(file.string().c_str(), &w, &h, &n, 4);
    if (data != nullptr) {
        p.size = {w, h};
        p.rgba.assign(data, data + static_cast<std::ptrdiff_t>(w) * h * 4);
        stbi_image_free(data);
    }
    return p;
}

#endif

// Runs the game binary in a window of its own; skipped where there is no display.
class ScriptedWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef PLINTHOR_BINARY
        GTEST_SKIP() << "built without the app";
#endif
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            GTEST_SKIP() << "no display: " << SDL_GetError();
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

// The windowed game plays the QA script of the first worker between real frames and
// saves what the player sees before and after the purchase.
TEST_F(ScriptedWindowTest, TheFirstWorkerScriptRunsInTheWindowWithScreenshots) {
#ifdef PLINTHOR_BINARY
    testsupport::TempDir dir;
    std::ofstream(dir / "qa.txt") << "wait-until GameplayHud/BottomPanel/CountButton 120\n"
                                     "expect-text GameplayHud/BottomPanel/CountButton/Price 1.0K\n"
                                     "screenshot before.png\n"
                                     "click GameplayHud/BottomPanel/CountButton\n"
                                     "expect-text GameplayHud/BottomPanel/CountButton/Price 333\n"
                                     "wait 0.5\n"
                                     "screenshot after.png\n";
    // Screenshot paths are read from the folder the game runs in.
    const Outcome o = Plinthor("--script qa.txt --data-dir data --report r.json --no-vsync", dir.Path());
    ASSERT_EQ(o.status, 0) << o.output;
    std::ifstream report(dir / "r.json");
    const nlohmann::json r = nlohmann::json::parse(report, nullptr, false);
    EXPECT_EQ(r["workers"], 2);
    EXPECT_EQ(r["ui"]["scene"], "Main Scene");

    const Pixels before = Load(dir / "before.png");
    const Pixels after = Load(dir / "after.png");
    ASSERT_EQ(before.size, glm::ivec2(540, 960));
    ASSERT_EQ(after.size, before.size);
    // The WORKERS button, right of the bottom bar, beside its icon: orange while the
    // player can pay, flat grey once the money is spent.
    const glm::u8vec4 ready = before.At(500, 830);
    const glm::u8vec4 spent = after.At(500, 830);
    EXPECT_GT(ready.r, ready.b + 100) << "orange";
    EXPECT_LT(std::abs(spent.r - spent.b), 40) << "grey";
#endif
}

// A failed check fails the run with the reason, and the window closes.
TEST_F(ScriptedWindowTest, AFailedCheckEndsTheWindowedRunWithTheReason) {
#ifdef PLINTHOR_BINARY
    testsupport::TempDir dir;
    std::ofstream(dir / "qa.txt") << "wait 1\nexpect-visible GameplayHud/LevelUpPanel\n";
    const Outcome o = Plinthor("--script qa.txt --data-dir data --no-vsync", dir.Path());
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.output.find("script line 2: expected GameplayHud/LevelUpPanel visible; it is hidden "
                            "(GameplayHud/LevelUpPanel is inactive)"),
              std::string::npos)
        << o.output;
#endif
}

// `relaunch 3600` in the window: the game closes as on quit, a fresh launch starts in the
// same window an hour later, and after its start-up the player is welcomed back with the
// hour's earnings, on screen. A second relaunch right after collecting pays nothing again.
TEST_F(ScriptedWindowTest, ARelaunchOpensAFreshGameInTheWindowAfterTheTimeAway) {
#ifdef PLINTHOR_BINARY
    testsupport::TempDir dir;
    std::ofstream(dir / "qa.txt") << "wait 5\n"
                                     "relaunch 3600\n"
                                     "wait-until GameplayHud/WelcomeBackPanel/Window/CollectButton 10\n"
                                     "expect-visible GameplayHud/WelcomeBackPanel\n"
                                     "expect-text GameplayHud/WelcomeBackPanel/Window/Away You were away 1h 00m\n"
                                     "expect-text GameplayHud/WelcomeBackPanel/Window/Money $1.8M\n"
                                     "expect-text GameplayHud/WelcomeBackPanel/Window/Gems 6\n"
                                     "expect-text GameplayHud/WelcomeBackPanel/Window/Cap max 8h\n"
                                     "screenshot welcome.png\n"
                                     "click GameplayHud/WelcomeBackPanel/Window/CollectButton\n"
                                     "wait 1\n"
                                     "expect offlinePaid 1.8M\n"
                                     "relaunch 5\n"
                                     "wait 3\n"
                                     "expect-hidden GameplayHud/WelcomeBackPanel\n"
                                     "expect offlinePaid 0\n";
    SkipTutorial(dir / "data"); // its welcome would hold the pop-up slot
    const Outcome o = Plinthor("--script qa.txt --data-dir data --report r.json --no-vsync", dir.Path());
    ASSERT_EQ(o.status, 0) << o.output;
    std::ifstream report(dir / "r.json");
    const nlohmann::json r = nlohmann::json::parse(report, nullptr, false);
    EXPECT_EQ(r["launches"], 3);
    EXPECT_EQ(r["totalDiamonds"], 6);
    const Pixels welcome = Load(dir / "welcome.png");
    ASSERT_EQ(welcome.size, glm::ivec2(540, 960));
    // The panel's dark blue window over the green field, mid-screen.
    const glm::u8vec4 panel = welcome.At(130, 330);
    EXPECT_GT(panel.b, panel.g + 20) << "the panel's window";
    const glm::u8vec4 field = welcome.At(60, 300);
    EXPECT_GT(field.g, field.b + 40) << "the field beside it";
#endif
}

// The game's own QUIT button ends a windowed script as `quit` does: the window closes
// with success, long before the rest of the script would have run.
TEST_F(ScriptedWindowTest, TheGamesQuitButtonEndsTheScriptAsQuitDoes) {
#ifdef PLINTHOR_BINARY
    testsupport::TempDir dir;
    std::ofstream(dir / "qa.txt") << "wait 1\n"
                                     "key Escape\n"
                                     "expect openPanel QuitPanel\n"
                                     "click GameplayHud/QuitPanel/Window/QuitButton\n"
                                     "wait 3000\n";
    SkipTutorial(dir / "data"); // its welcome would take the Esc
    const Outcome o = Plinthor("--script qa.txt --data-dir data --report r.json --no-vsync", dir.Path());
    ASSERT_EQ(o.status, 0) << o.output;
    std::ifstream report(dir / "r.json");
    const nlohmann::json r = nlohmann::json::parse(report, nullptr, false);
    EXPECT_LT(r["gameSeconds"].get<double>(), 60.0); // the start-up, a second and the quit
#endif
}

// The level-up video in the window: held on screen it shows the ad player (the sky of
// the house creative behind its countdown), closed early it pays nothing, played
// through it pays.
TEST_F(ScriptedWindowTest, TheLevelUpVideoPlaysInTheWindow) {
#ifdef PLINTHOR_BINARY
    testsupport::TempDir dir;
    std::ofstream(dir / "qa.txt") << "wait-until GameplayHud/LevelUpButton 120\n"
                                     "click GameplayHud/LevelUpButton\n"
                                     "ad hold\n"
                                     "click GameplayHud/LevelUpPanel/Window/VideoButton\n"
                                     "wait 2\n"
                                     "expect-visible AdScreen/Player/CloseButton\n"
                                     "screenshot video.png\n"
                                     "click AdScreen/Player/CloseButton\n"
                                     "click AdScreen/Player/ConfirmPanel/Window/ConfirmCloseButton\n"
                                     "wait 1\n"
                                     "expect rewardedVideos 0\n"
                                     "ad finish\n"
                                     "click GameplayHud/LevelUpPanel/Window/VideoButton\n"
                                     "wait 1\n"
                                     "expect rewardedVideos 1\n"
                                     "expect-hidden GameplayHud/LevelUpPanel\n";
    const Outcome o = Plinthor("--script qa.txt --data-dir data --no-vsync", dir.Path());
    ASSERT_EQ(o.status, 0) << o.output;
    const Pixels video = Load(dir / "video.png");
    ASSERT_EQ(video.size, glm::ivec2(540, 960));
    const glm::u8vec4 sky = video.At(270, 400);
    EXPECT_GT(sky.b, sky.r + 60) << "the creative's blue sky fills the screen";
#endif
}

// The fortune wheel as the window draws it: after a spin, the sector that stands under the
// pointer has the colour of the prize the spin paid.
TEST_F(ScriptedWindowTest, TheWheelStopsWithThePaidSectorUnderThePointer) {
#ifdef PLINTHOR_BINARY
    testsupport::TempDir dir;
    std::ofstream(dir / "qa.txt") << "wait-until GameplayHud/SpinWheel/SpinWheelButton 90\n"
                                     "click GameplayHud/SpinWheel/SpinWheelButton\n"
                                     "wait-until GameplayHud/SpinWheelPanel/Window/VideoButton 10\n"
                                     "click GameplayHud/SpinWheelPanel/Window/VideoButton\n"
                                     "wait-until GameplayHud/SpinWheelPanel/Window/PlayButton 10\n"
                                     "click GameplayHud/SpinWheelPanel/Window/PlayButton\n"
                                     "wait 2\n"
                                     "screenshot turning.png\n"
                                     "wait 2.5\n"
                                     "expect-hidden GameplayHud/SpinWheelPanel\n"
                                     "key Escape\n" // takes the prize
                                     "wait-until GameplayHud/SpinWheel/SpinWheelButton 60\n"
                                     "click GameplayHud/SpinWheel/SpinWheelButton\n"
                                     "wait 0.5\n"
                                     "screenshot rest.png\n";
    SkipTutorial(dir / "data"); // its panels would keep the wheel's button away
    const Outcome o = Plinthor("--script qa.txt --data-dir data --no-vsync", dir.Path());
    ASSERT_EQ(o.status, 0) << o.output;
    std::ifstream log(dir / "data" / "engine.log");
    std::string line, stopped;
    while (std::getline(log, line)) {
        if (const auto at = line.find("Fortune wheel stopped at "); at != std::string::npos) {
            stopped = line.substr(line.rfind(": ") + 2);
        }
    }
    WheelPrize prize = WheelPrize::Nothing;
    for (WheelPrize p : {WheelPrize::Boost, WheelPrize::CashLarge, WheelPrize::Gems10, WheelPrize::TimeJump10,
                         WheelPrize::CashSmall, WheelPrize::Gems15}) {
        prize = WheelPrizeName(p) == stopped ? p : prize;
    }
    ASSERT_NE(prize, WheelPrize::Nothing) << "the log names the prize: \"" << stopped << "\"";
    const glm::vec4 c = WheelSectorLookOf(prize).color * 255.0f;
    const Pixels rest = Load(dir / "rest.png");
    ASSERT_EQ(rest.size, glm::ivec2(540, 960));
    // The wheel's centre is 55 px above the screen's at 540 x 960, its radius 190 px: these
    // two points lie in the top sector, clear of its label and of the pointer.
    for (const glm::ivec2 at : {glm::ivec2(200, 262), glm::ivec2(340, 262)}) {
        const glm::u8vec4 px = rest.At(at.x, at.y);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(px[k], c[k], 12.0f) << stopped << " at " << at.x << "," << at.y << " channel " << k;
        }
    }
    const Pixels turning = Load(dir / "turning.png");
    ASSERT_EQ(turning.size, glm::ivec2(540, 960));
    EXPECT_NE(turning.rgba, rest.rgba) << "caught in the middle of the spin";
#endif
}

} // namespace
} // namespace frontend::test
