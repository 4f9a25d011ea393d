#include "engine/PreferenceStore.h"
#include "frontend/Screenshot.h"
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

// What the window cannot do fails the run with the reason, and the window closes.
TEST_F(ScriptedWindowTest, ARelaunchOrAFailedCheckEndsTheWindowedRunWithTheReason) {
#ifdef PLINTHOR_BINARY
    testsupport::TempDir dir;
    const std::pair<const char*, const char*> cases[] = {
        {"wait 1\nrelaunch\n", "script line 2: relaunch works in headless runs only"},
        {"wait 1\nexpect-visible GameplayHud/LevelUpPanel\n",
         "it is hidden (GameplayHud/LevelUpPanel is inactive)"},
    };
    for (const auto& [script, says] : cases) {
        std::ofstream(dir / "qa.txt") << script;
        const Outcome o = Plinthor("--script qa.txt --data-dir data --no-vsync", dir.Path());
        EXPECT_EQ(o.status, 1) << script;
        EXPECT_NE(o.output.find(says), std::string::npos) << o.output;
    }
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
    {
        // Past the tutorial, whose welcome would take the Esc.
        std::filesystem::create_directories(dir / "data");
        auto store = engine::PreferenceStore::Open(dir / "data" / "preferences.db");
        store->SetInt("tutorial", 1);
        ASSERT_TRUE(store->Flush());
    }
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

} // namespace
} // namespace frontend::test
