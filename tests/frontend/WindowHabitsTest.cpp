#include "engine/Behaviour.h"
#include "engine/World.h"
#include "frontend/WindowFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <optional>

namespace frontend::test {
namespace {

struct QuitProbe : engine::Behaviour {
    int quits = 0;
    void OnApplicationQuit() override { ++quits; }
};

class WindowHabits : public WindowFixture {};

// Ctrl+Q and the game's own quit request both end the window as closing it does: the
// behaviours hear the quit (and save), and the placement is handed over to be kept.
TEST_F(WindowHabits, CtrlQAndAQuitRequestCloseWithAQuitAndThePlacement) {
    for (const bool byKey : {true, false}) {
        engine::World fresh;
        auto& probe = fresh.CreateObject("Probe").AddComponent<QuitProbe>();
        std::optional<engine::WindowPlacement> told;
        WindowOptions options;
        options.hidden = true;
        options.lockstep = true;
        options.vsync = false;
        options.audio = false;
        options.onClose = [&told](const engine::WindowPlacement& p) { told = p; };
        GameWindow game(fresh, options);
        if (!game.Open()) {
            GTEST_SKIP() << game.Error();
        }
        game.RunFrame();
        if (byKey) {
            SDL_Event key{};
            key.type = SDL_KEYDOWN;
            key.key.keysym.sym = SDLK_q;
            key.key.keysym.mod = KMOD_LCTRL;
            SDL_PushEvent(&key);
        } else {
            fresh.RequestQuit();
        }
        EXPECT_FALSE(game.RunFrame()) << byKey;
        EXPECT_TRUE(game.Closed()) << byKey;
        EXPECT_EQ(probe.quits, 1) << byKey;
        ASSERT_TRUE(told.has_value()) << byKey;
        EXPECT_EQ(told->width, 540);
        EXPECT_EQ(told->height, 960);
        EXPECT_FALSE(told->fullscreen);
    }
}

// A remembered window larger than the screen, on a screen that is gone, opens whole on
// this one; fullscreen keeps the windowed size to go back to.
TEST_F(WindowHabits, ARememberedPlacementIsFittedAndFullscreenKeepsTheWindowedSize) {
    WindowOptions options;
    options.width = 700;
    options.height = 4000;
    options.hasPosition = true;
    options.x = 6000;
    options.y = 50;
    options.fitToScreen = true;
    OpenWindow(options);
    if (window == nullptr) {
        return;
    }
    SDL_Rect screen;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &screen), 0);
    const engine::WindowPlacement opened = window->window().Placement();
    EXPECT_EQ(opened.width, 700);
    EXPECT_EQ(opened.height, screen.h);
    EXPECT_GE(opened.x, screen.x);
    EXPECT_LE(opened.x + opened.width, screen.x + screen.w);

    window->window().ToggleFullscreen();
    RunFrames(2);
    const engine::WindowPlacement full = window->window().Placement();
    EXPECT_TRUE(full.fullscreen);
    EXPECT_EQ(full.width, opened.width) << "the size to return to, not the screen's";
    EXPECT_EQ(full.height, opened.height);
}

} // namespace
} // namespace frontend::test
