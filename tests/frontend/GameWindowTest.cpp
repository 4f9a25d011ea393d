/*
 * Drives a real, usually hidden, window through SDL events and checks what reaches the world and
 * what ends up on the screen. Tests put objects and probes into the world, open the window, push
 * events into SDL's queue and run frames, since an event has no effect until a frame handles it.
 * Pixel checks sample small areas of a capture and compare colours loosely. Where no window can be
 * opened the tests skip. The last test starts the built program itself instead of using the
 * classes.
 */
#include "engine/Behaviour.h"
#include "engine/BoxCollider.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/UiLayout.h"
#include "frontend/FrontendScene.h"
#include "frontend/WindowFixture.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <stb_image.h>
#include <string>

namespace frontend::test {
namespace {

// Counts taps on its object in the 3D world.
struct TapProbe : engine::Behaviour {
    int taps = 0;
    void OnMouseDown() override { ++taps; }
};

// Records the application events a behaviour hears.
struct AppEventProbe : engine::Behaviour {
    int quits = 0;
    int focusLost = 0;
    int focusGained = 0;
    int paused = 0;
    void OnApplicationQuit() override { ++quits; }
    void OnApplicationFocus(bool focused) override { ++(focused ? focusGained : focusLost); }
    // Counts only the change into pause; resuming leaves the number alone.
    void OnApplicationPause(bool p) override { paused += p ? 1 : 0; }
};

// Sums the red, green and blue distances and ignores alpha, so the result runs from 0 to 765. The
// bytes are promoted to int before subtracting and cannot wrap.
int Difference(glm::u8vec4 a, glm::u8vec4 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Mean colour of a small square around a point (top-left origin).
glm::u8vec4 Sample(const Pixels& p, int cx, int cy) {
    // Wide integers are needed: 49 pixels of 255 add up to 12495, far beyond a byte.
    glm::ivec4 sum(0);
    int n = 0;
    for (int y = cy - 3; y <= cy + 3; ++y) {
        for (int x = cx - 3; x <= cx + 3; ++x) {
            // Pixels beyond the border are left out of both sum and count, so a square at the edge
            // still gives a true mean. One wholly outside gives zeros, as the divisor is at least
            // 1.
            if (x >= 0 && y >= 0 && x < p.size.x && y < p.size.y) {
                sum += glm::ivec4(p.At(x, y));
                ++n;
            }
        }
    }
    return glm::u8vec4(sum / std::max(1, n));
}

TEST(GameWindowTest, RunsThreeSecondsAndSavesAScreenshotShowingSkyAndBuilding) {
    testsupport::TempDir dir;
    engine::World world;
    BuildTestScene(world);
    TestHud hud = BuildTestHud(world);
    WindowOptions options;
    options.hidden = true;
    // With lockstep the clock follows the frames and not the wall, which is what lets the test
    // expect 3 s to within one frame.
    options.lockstep = true;
    options.vsync = false;
    options.audio = false;
    options.screenshot = dir / "shot.png";
    options.screenshotAfter = 3.0;
    GameWindow window(world, options);
    if (!window.Open()) {
        GTEST_SKIP() << "no window here: " << window.Error();
    }
    EXPECT_EQ(window.Run(), 0);
    EXPECT_NEAR(world.time().unscaledTime, 3.0, 1.0 / 60.0 + 1e-6);
    ASSERT_TRUE(std::filesystem::exists(options.screenshot));

    int w = 0, h = 0, n = 0;
    // Asks for four channels whatever the file holds, so the buffer is w * h * 4 bytes long and
    // matches the layout of Pixels; n only reports what was stored.
    unsigned char* data = stbi_load(options.screenshot.string().c_str(), &w, &h, &n, 4);
    ASSERT_NE(data, nullptr);
    Pixels shot;
    shot.size = {w, h};
    // Widened before multiplying so that the byte count is not computed in int. The pixels are
    // copied, so the decoder's buffer can be freed at once.
    shot.rgba.assign(data, data + static_cast<std::ptrdiff_t>(w) * h * 4);
    stbi_image_free(data);
    EXPECT_EQ(shot.size, window.window().DrawableSize());

    // Not one flat colour.
    int distinct = 0;
    glm::u8vec4 first = shot.At(0, 0);
    for (int y = 0; y < h; y += 16) {
        for (int x = 0; x < w; x += 16) {
            // Compares a 16-pixel grid with the top left corner. A 540 by 960 shot gives 34 by 60
            // samples, of which more than 50 must differ clearly.
            distinct += Difference(shot.At(x, y), first) > 20 ? 1 : 0;
        }
    }
    EXPECT_GT(distinct, 50);

    auto* camera = engine::Camera::Main(world);
    ASSERT_NE(camera, nullptr);
    glm::vec3 tower = camera->WorldToScreenPoint({0.0f, 3.0f, 0.0f});
    // Screen points count y from the bottom and image rows from the top, hence h - 1 - y.
    glm::u8vec4 brick = Sample(shot, static_cast<int>(tower.x), h - 1 - static_cast<int>(tower.y));
    // Right of the HUD's bars and above the horizon.
    glm::u8vec4 sky = Sample(shot, w * 17 / 20, h * 22 / 100);
    EXPECT_GT(Difference(brick, sky), 80) << "the tower should stand out against the sky";
    EXPECT_GT(brick.r, brick.b) << "bricks are red-brown";
    EXPECT_GT(sky.b, sky.r) << "the sky is blue";
    // The HUD lies over the world: the green button on the light panel.
    auto button = engine::UiLayout::ScreenRect(hud.upgrade->gameObject());
    ASSERT_TRUE(button);
    // Near its corner, clear of the label.
    glm::vec2 inside = glm::mix(button->min, button->max, glm::vec2(0.12f, 0.15f));
    glm::u8vec4 green = Sample(shot, static_cast<int>(inside.x), h - 1 - static_cast<int>(inside.y));
    // Twelve rows above the lower edge, in the strip of panel that stays free below the buttons.
    glm::u8vec4 panel = Sample(shot, w / 2, h - 12);
    EXPECT_GT(green.g, green.r + 60);
    EXPECT_GT(Difference(green, panel), 120);
    EXPECT_GT(Difference(green, brick), 120);
    EXPECT_GT(Difference(panel, sky), 40);
}

// Window coordinates (top-left origin) of a point given in drawable pixels (bottom-left origin).
glm::ivec2 ToWindow(GameWindow& window, glm::vec2 pixel) {
    // Drawable and window sizes differ on high-density displays. With a 1080 by 1920 drawable in a
    // 540 by 960 window the scale is 2, and pixel (300, 1820) becomes window point (150, 50).
    glm::vec2 scale = glm::vec2(window.window().DrawableSize()) / glm::vec2(window.window().WindowSize());
    return {static_cast<int>(pixel.x / scale.x),
            static_cast<int>((static_cast<float>(window.window().DrawableSize().y) - pixel.y) / scale.y)};
}

// Press and release are handled in separate frames, as with a real click, and one more frame lets
// the effects settle before the caller checks them.
void Click(GameWindow& window, glm::vec2 pixel) {
    glm::ivec2 at = ToWindow(window, pixel);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        // The event names this window as its target, as one from the system would.
        e.button.windowID = SDL_GetWindowID(window.window().Handle());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = at.x;
        e.button.y = at.y;
        SDL_PushEvent(&e);
        window.RunFrame();
    }
    window.RunFrame();
}

class WindowEvents : public WindowFixture {};

TEST_F(WindowEvents, ClosingTheWindowSendsQuitOnceAndExitsZero) {
    auto& probe = world.CreateObject("Probe").AddComponent<AppEventProbe>();
    OpenWindow();
    // A skip inside a helper only leaves that helper, so the test has to return by itself before
    // it touches a window that did not open.
    if (IsSkipped()) {
        return;
    }
    RunFrames(3);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EQ(window->Run(), 0);
    EXPECT_TRUE(window->Closed());
    EXPECT_EQ(probe.quits, 1);
    EXPECT_FALSE(window->RunFrame()) << "a closed window runs no more frames";
    EXPECT_EQ(probe.quits, 1);
}

TEST_F(WindowEvents, FocusAndMinimiseReachTheBehavioursAndPauseFreezesLogic) {
    // The probe is in the world before the window opens, so it hears the events from the first
    // frame on.
    auto& probe = world.CreateObject("Probe").AddComponent<AppEventProbe>();
    OpenWindow();
    if (IsSkipped()) {
        return;
    }
    RunFrames(2);
    // Pushes one window event and runs the frame that handles it, so the probes can be read
    // straight after the call.
    auto send = [&](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.windowID = SDL_GetWindowID(window->window().Handle());
        SDL_PushEvent(&e);
        window->RunFrame();
    };
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_LEFT;
    // Only the press is sent, never a release, so the key can come up only through the loss of
    // focus.
    SDL_PushEvent(&key);
    window->RunFrame();
    EXPECT_TRUE(engine::Input::Of(world).GetKey(engine::Key::LeftArrow));
    send(SDL_WINDOWEVENT_FOCUS_LOST);
    send(SDL_WINDOWEVENT_FOCUS_LOST); // repeated: told once
    EXPECT_EQ(probe.focusLost, 1);
    EXPECT_FALSE(engine::Input::Of(world).GetKey(engine::Key::LeftArrow))
        << "a key released in another window is not held forever";
    send(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(probe.focusGained, 1);
    send(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(probe.paused, 1);
    auto frozen = world.time().frameCount;
    // RunFrame still has to handle events while paused, otherwise the restore below would never
    // arrive.
    RunFrames(3);
    EXPECT_EQ(world.time().frameCount, frozen) << "a minimised game does not run";
    send(SDL_WINDOWEVENT_RESTORED);
    RunFrames(2);
    EXPECT_GT(world.time().frameCount, frozen);
}

TEST_F(WindowEvents, ResizingFollowsTheDrawableSize) {
    BuildTestScene(world);
    OpenWindow();
    if (IsSkipped()) {
        return;
    }
    RunFrames(2);
    window->window().Resize(720, 600);
    // Several frames, so that the resize has come through before the sizes are compared.
    RunFrames(4);
    glm::ivec2 drawable = window->window().DrawableSize();
    EXPECT_EQ(engine::Camera::ScreenSize(world), drawable);
    EXPECT_EQ(window->CaptureFrame().size, drawable);
    // The smaller ratio wins so that the 1080 by 1920 layout fits both ways: a 720 by 600 drawable
    // gives min(0.667, 0.3125), and the height decides.
    EXPECT_NEAR(window->UiScale(), std::min(drawable.x / 1080.0f, drawable.y / 1920.0f), 1e-4f);
}

TEST_F(WindowEvents, DrawsOnlyActiveObjectsWithEnabledRenderersInOneCallPerMaterial) {
    BuildTestScene(world);
    OpenWindow();
    if (IsSkipped()) {
        return;
    }
    RunFrames(2);
    // 70 tower bricks + 1 carried brick share a material; 4 workers share
    // another, and their 4 shadow discs a third.
    EXPECT_EQ(window->Stats().instances, 79u);
    std::size_t meshCalls = window->Stats().drawCalls;
    // Hiding the parent hides its 70 bricks too, leaving 1 carried brick, 4 workers and 4 shadows,
    // 9 in all. The carried brick keeps the brick material in use, so the number of calls stays
    // the same.
    world.Find("Tower")->SetActive(false);
    RunFrames(1);
    EXPECT_EQ(window->Stats().instances, 9u);
    EXPECT_EQ(window->Stats().drawCalls, meshCalls) << "fewer objects, same batches";
}

TEST_F(WindowEvents, AClickOnAButtonReachesItAndNotTheColliderBehind) {
    BuildTestScene(world);
    TestHud hud = BuildTestHud(world);
    // A wall in front of the camera covering the whole view, so every click that
    // the UI refuses lands on it.
    auto& wall = world.CreateObject("Wall");
    wall.transform().SetPosition({0.0f, 9.0f, -18.0f});
    // Turned like the camera, about four units in front of it, so the wall faces the view squarely
    // and its 60 by 60 face reaches past the edges.
    wall.transform().SetRotation(world.Find("Main Camera")->transform().Rotation());
    wall.AddComponent<engine::BoxCollider>().size = {60.0f, 60.0f, 0.5f};
    auto& probe = wall.AddComponent<TapProbe>();
    OpenWindow();
    if (IsSkipped()) {
        return;
    }
    RunFrames(2);
    // Takes the centre in drawable pixels, as Click expects; value() throws if the object has no
    // rect, which fails the test.
    auto rect = [](engine::GameObject& o) { return engine::UiLayout::ScreenRect(o).value().Center(); };

    Click(*window, rect(hud.upgrade->gameObject()));
    EXPECT_EQ(*hud.clicks, 1);
    EXPECT_EQ(probe.taps, 0) << "the UI took the click";

    Click(*window, rect(hud.disabled->gameObject()));
    EXPECT_EQ(*hud.clicks, 1);
    EXPECT_EQ(probe.taps, 0) << "the panel under the locked button still blocks the world";

    // The HUD keeps to the top and the bottom of the screen, so the centre is free of it.
    glm::vec2 middle = glm::vec2(window->window().DrawableSize()) * 0.5f;
    Click(*window, middle);
    EXPECT_EQ(probe.taps, 1) << "no UI there: the world gets the tap";
    EXPECT_EQ(*hud.clicks, 1);
}

TEST_F(WindowEvents, AfterResizingTheUiStaysInsideTheWindow) {
    BuildTestScene(world);
    TestHud hud = BuildTestHud(world);
    OpenWindow();
    if (IsSkipped()) {
        return;
    }
    // Portrait phones from 9:16 to 9:20, a landscape desktop window, a large one.
    for (glm::ivec2 size :
         {glm::ivec2(540, 960), glm::ivec2(900, 600), glm::ivec2(405, 900), glm::ivec2(720, 1280)}) {
        window->window().Resize(size.x, size.y);
        RunFrames(3);
        glm::vec2 drawable(window->window().DrawableSize());
        for (const engine::UiElement& e : engine::UiLayout::Layout(world)) {
            // Half a pixel of slack allows for rounding in the layout.
            EXPECT_GE(e.rect.min.x, -0.5f) << e.object->Name() << " at " << size.x << "x" << size.y;
            EXPECT_GE(e.rect.min.y, -0.5f) << e.object->Name() << " at " << size.x << "x" << size.y;
            EXPECT_LE(e.rect.max.x, drawable.x + 0.5f)
                << e.object->Name() << " at " << size.x << "x" << size.y;
            EXPECT_LE(e.rect.max.y, drawable.y + 0.5f)
                << e.object->Name() << " at " << size.x << "x" << size.y;
        }
        // And it is drawn where it is laid out.
        Pixels frame = window->CaptureFrame();
        engine::UiRect r = engine::UiLayout::ScreenRect(hud.upgrade->gameObject()).value();
        glm::vec2 c = glm::mix(r.min, r.max, glm::vec2(0.12f, 0.15f));
        // Sampled near the button's corner, away from its label, with y turned over for the
        // image's top-down rows.
        glm::u8vec4 green = Sample(frame, static_cast<int>(c.x), frame.size.y - 1 - static_cast<int>(c.y));
        EXPECT_GT(green.g, green.r + 60) << size.x << "x" << size.y;
    }
}

TEST_F(WindowEvents, BackquoteTogglesTheConsoleAndF12SavesIntoTheDataDirectory) {
    testsupport::TempDir dir;
    BuildTestScene(world);
    WindowOptions options;
    options.dataDir = dir.Path();
    OpenWindow(options);
    if (IsSkipped()) {
        return;
    }
    // Fills in both key code and scan code, so the press is complete whichever of the two the
    // receiver reads.
    auto press = [&](SDL_Keycode key, SDL_Scancode code) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(window->window().Handle());
        e.key.keysym.sym = key;
        e.key.keysym.scancode = code;
        SDL_PushEvent(&e);
        window->RunFrame();
    };
    EXPECT_FALSE(window->console().Visible());
    press(SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE);
    EXPECT_TRUE(window->console().Visible());
    press(SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE);
    EXPECT_FALSE(window->console().Visible());

    press(SDLK_F12, SDL_SCANCODE_F12);
    press(SDLK_F12, SDL_SCANCODE_F12);
    std::size_t shots = 0;
    // The iterator throws if the directory was never created, so a missing folder fails the test
    // as well.
    for (const auto& entry : std::filesystem::directory_iterator(dir / "screenshots")) {
        EXPECT_EQ(entry.path().extension(), ".png");
        EXPECT_GT(entry.file_size(), 1000u);
        ++shots;
    }
    EXPECT_EQ(shots, 2u) << "two presses in one second make two files";
    EXPECT_FALSE(window->Closed()) << "F12 does not end the game";
}

TEST_F(WindowEvents, TheKeepAwakeFlagHoldsOffTheScreenSaver) {
    bool awake = true;
    WindowOptions options;
    // Reads the local by reference, so changing it below is seen by a later frame without opening
    // the window again.
    options.keepScreenAwake = [&awake] { return awake; };
    OpenWindow(options);
    if (IsSkipped()) {
        return;
    }
    RunFrames(1);
    EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_FALSE);
    awake = false;
    RunFrames(1);
    EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_TRUE);
}

TEST(AppBinaryTest, ScreenshotOptionWritesTheFileAndExitsZero) {
#ifdef PLINTHOR_BINARY
    // Opens a hidden window first to learn whether this machine can show one; if not, the program
    // could not either, and the test skips instead of failing.
    GlWindow probe;
    WindowOptions hidden;
    hidden.hidden = true;
    if (!probe.Open(hidden)) {
        GTEST_SKIP() << probe.Error();
    }
    testsupport::TempDir dir;
    std::string command = std::string(PLINTHOR_BINARY) + " --screenshot " + (dir / "app.png").string() +
                          " --after 0.5 --data-dir " + dir.Path().string() + " 2>/dev/null";
    // Zero means the shell ran the program and it ended with success. The path comes from the
    // build, so without that macro there is nothing to start.
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_GT(std::filesystem::file_size(dir / "app.png"), 1000u);
#else
    GTEST_SKIP() << "built without the app";
#endif
}

} // namespace
} // namespace frontend::test
