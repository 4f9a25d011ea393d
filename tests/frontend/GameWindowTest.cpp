#include <SDL.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <stb_image.h>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "frontend/FrontendScene.h"
#include "frontend/WindowFixture.h"
#include "support/TempDir.h"

namespace frontend::test {
namespace {

// Records the application events a behaviour hears.
struct AppEventProbe : engine::Behaviour {
    int quits = 0;
    int focusLost = 0;
    int focusGained = 0;
    int paused = 0;
    void OnApplicationQuit() override { ++quits; }
    void OnApplicationFocus(bool focused) override { ++(focused ? focusGained : focusLost); }
    void OnApplicationPause(bool p) override { paused += p ? 1 : 0; }
};

int Difference(glm::u8vec4 a, glm::u8vec4 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Mean colour of a small square around a point (top-left origin).
glm::u8vec4 Sample(const Pixels& p, int cx, int cy) {
    glm::ivec4 sum(0);
    int n = 0;
    for (int y = cy - 3; y <= cy + 3; ++y) {
        for (int x = cx - 3; x <= cx + 3; ++x) {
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
    WindowOptions options;
    options.hidden = true;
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
    unsigned char* data = stbi_load(options.screenshot.string().c_str(), &w, &h, &n, 4);
    ASSERT_NE(data, nullptr);
    Pixels shot;
    shot.size = {w, h};
    shot.rgba.assign(data, data + static_cast<std::ptrdiff_t>(w) * h * 4);
    stbi_image_free(data);
    EXPECT_EQ(shot.size, window.window().DrawableSize());

    // Not one flat colour.
    int distinct = 0;
    glm::u8vec4 first = shot.At(0, 0);
    for (int y = 0; y < h; y += 16) {
        for (int x = 0; x < w; x += 16) {
            distinct += Difference(shot.At(x, y), first) > 20 ? 1 : 0;
        }
    }
    EXPECT_GT(distinct, 50);

    auto* camera = engine::Camera::Main(world);
    ASSERT_NE(camera, nullptr);
    glm::vec3 tower = camera->WorldToScreenPoint({0.0f, 3.0f, 0.0f});
    glm::u8vec4 brick = Sample(shot, static_cast<int>(tower.x), h - 1 - static_cast<int>(tower.y));
    glm::u8vec4 sky = Sample(shot, w / 2, h / 40);
    EXPECT_GT(Difference(brick, sky), 80) << "the tower should stand out against the sky";
    EXPECT_GT(brick.r, brick.b) << "bricks are red-brown";
    EXPECT_GT(sky.b, sky.r) << "the sky is blue";
    // The ground below the tower is neither sky nor brick.
    glm::u8vec4 ground = Sample(shot, w / 2, h - h / 40);
    EXPECT_GT(Difference(ground, sky), 60);
}

class WindowEvents : public WindowFixture {};

TEST_F(WindowEvents, ClosingTheWindowSendsQuitOnceAndExitsZero) {
    auto& probe = world.CreateObject("Probe").AddComponent<AppEventProbe>();
    OpenWindow();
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
    auto& probe = world.CreateObject("Probe").AddComponent<AppEventProbe>();
    OpenWindow();
    if (IsSkipped()) {
        return;
    }
    RunFrames(2);
    auto send = [&](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.windowID = SDL_GetWindowID(window->window().Handle());
        SDL_PushEvent(&e);
        window->RunFrame();
    };
    send(SDL_WINDOWEVENT_FOCUS_LOST);
    send(SDL_WINDOWEVENT_FOCUS_LOST); // repeated: told once
    EXPECT_EQ(probe.focusLost, 1);
    send(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(probe.focusGained, 1);
    send(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(probe.paused, 1);
    auto frozen = world.time().frameCount;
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
    RunFrames(4);
    glm::ivec2 drawable = window->window().DrawableSize();
    EXPECT_EQ(engine::Camera::ScreenSize(world), drawable);
    EXPECT_EQ(window->CaptureFrame().size, drawable);
    EXPECT_NEAR(window->UiScale(), std::min(drawable.x / 1080.0f, drawable.y / 1920.0f), 1e-4f);
}

TEST_F(WindowEvents, DrawsOnlyActiveObjectsWithEnabledRenderersInOneCallPerMaterial) {
    BuildTestScene(world);
    OpenWindow();
    if (IsSkipped()) {
        return;
    }
    RunFrames(2);
    // 70 tower bricks + 1 carried brick share a material; 4 workers share another.
    EXPECT_EQ(window->Stats().instances, 75u);
    std::size_t meshCalls = window->Stats().drawCalls;
    world.Find("Tower")->SetActive(false);
    RunFrames(1);
    EXPECT_EQ(window->Stats().instances, 5u);
    EXPECT_EQ(window->Stats().drawCalls, meshCalls) << "fewer objects, same batches";
}

TEST(AppBinaryTest, ScreenshotOptionWritesTheFileAndExitsZero) {
#ifdef PLINTHOR_BINARY
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display";
    }
    testsupport::TempDir dir;
    std::string command = std::string(PLINTHOR_BINARY) + " --screenshot " + (dir / "app.png").string() +
                          " --after 0.5 --data-dir " + dir.Path().string() + " 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_GT(std::filesystem::file_size(dir / "app.png"), 1000u);
#else
    GTEST_SKIP() << "built without the app";
#endif
}

} // namespace
} // namespace frontend::test
