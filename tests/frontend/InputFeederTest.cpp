/*
 * Feeds hand-built SDL events through InputFeeder and reads the outcome from the world's
 * engine::Input. The pointer conversion is first checked alone through ToInput, then through
 * Handle together with a key and a finger. Handle takes the events before world.Step, and the
 * input state is read after that step.
 */
#include "frontend/InputFeeder.h"

#include "engine/Input.h"
#include "engine/World.h"

#include <gtest/gtest.h>

namespace frontend {
namespace {

TEST(InputFeederTest, PointerReachesTheEngineInDrawablePixelsFromTheBottomLeft) {
    // A high-DPI window: 540 x 960 points drawn at 1080 x 1920 pixels.
    EXPECT_EQ(InputFeeder::ToInput({0.0f, 0.0f}, {540, 960}, {1080, 1920}), glm::vec2(0.0f, 1920.0f));
    // Both axes are scaled by pixels over points and y is turned over: 540 * 2 = 1080, and 1920 -
    // 960 * 2 = 0.
    EXPECT_EQ(InputFeeder::ToInput({540.0f, 960.0f}, {540, 960}, {1080, 1920}), glm::vec2(1080.0f, 0.0f));
    EXPECT_EQ(InputFeeder::ToInput({100.0f, 60.0f}, {540, 960}, {540, 960}), glm::vec2(100.0f, 900.0f));

    engine::World world;
    InputFeeder feeder(world);
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 10;
    down.button.y = 20;
    feeder.Handle(down, {540, 960}, {1080, 1920});
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_LEFT;
    feeder.Handle(key, {540, 960}, {1080, 1920});
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 3;
    // Finger coordinates are fractions of the window, not points: 0.25 * 1080 = 270 and 1920 -
    // 0.75 * 1920 = 480.
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.75f;
    feeder.Handle(finger, {540, 960}, {1080, 1920});
    world.Step(1.0f / 60.0f);

    const engine::Input& input = engine::Input::Of(world);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_EQ(input.MousePosition(), glm::vec2(20.0f, 1880.0f));
    EXPECT_TRUE(input.GetKeyDown(engine::Key::LeftArrow));
    // Only a lower bound: the finger is looked up by its id, so other touches in the list do no
    // harm.
    ASSERT_GE(input.TouchCount(), 1);
    bool found = false;
    for (const engine::Touch& t : input.Touches()) {
        if (t.fingerId == 3) {
            found = true;
            EXPECT_EQ(t.position, glm::vec2(270.0f, 480.0f));
        }
    }
    EXPECT_TRUE(found);
}

TEST(InputFeederTest, MapsTheKeysTheGameReads) {
    struct Case {
        SDL_Keycode sdl;
        engine::Key key;
    };
    for (const Case& c :
         {Case{SDLK_a, engine::Key::A}, Case{SDLK_z, engine::Key::Z}, Case{SDLK_0, engine::Key::Alpha0},
          Case{SDLK_9, engine::Key::Alpha9}, Case{SDLK_F12, engine::Key::F12},
          Case{SDLK_RIGHT, engine::Key::RightArrow}, Case{SDLK_ESCAPE, engine::Key::Escape},
          Case{SDLK_BACKQUOTE, engine::Key::Backquote}, Case{SDLK_KP_5, engine::Key::None}}) {
        EXPECT_EQ(InputFeeder::MapKey(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
    }
}

} // namespace
} // namespace frontend
