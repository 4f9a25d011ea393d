#include "frontend/GlWindow.h"
#include "support/TempDir.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace frontend::test {
namespace {

// Run with no display at all, the game says so in one line and exits 1 at once,
// instead of running unseen on SDL's offscreen driver.
TEST(NoDisplayTest, TheGameSaysSoAndExitsOne) {
#ifdef PLINTHOR_BINARY
    testsupport::TempDir dir;
    // `timeout` stops a game that hangs on an invisible driver: that is the failure.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 2 " +
                                std::string(PLINTHOR_BINARY) + " --data-dir " + dir.Path().string() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        output += buffer;
    }
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << output;
    EXPECT_NE(output.find(std::string("plinthor: ") + GlWindow::kNoDisplay + "\n"), std::string::npos)
        << output;
    // One line of ours (a display library may add its own).
    std::size_t ours = 0;
    for (std::size_t at = output.find("plinthor:"); at != std::string::npos;
         at = output.find("plinthor:", at + 1)) {
        ++ours;
    }
    EXPECT_EQ(ours, 1u) << output;
#else
    GTEST_SKIP() << "built without the app";
#endif
}

// Asked for by name, the offscreen driver is still there (for those who want it).
TEST(NoDisplayTest, AnInvisibleDriverAskedForByNameOpens) {
    const char* before = SDL_getenv("SDL_VIDEODRIVER");
    const std::string keep = before != nullptr ? before : "";
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    GlWindow window;
    WindowOptions hidden;
    hidden.hidden = true;
    const bool opened = window.Open(hidden);
    const std::string driver = opened ? SDL_GetCurrentVideoDriver() : "";
    before != nullptr ? setenv("SDL_VIDEODRIVER", keep.c_str(), 1) : unsetenv("SDL_VIDEODRIVER");
    if (!opened && window.Error().find("OpenGL") != std::string::npos) {
        GTEST_SKIP() << window.Error();
    }
    ASSERT_TRUE(opened) << window.Error();
    EXPECT_EQ(driver, "offscreen");
}

} // namespace
} // namespace frontend::test
