#pragma once

#include "engine/World.h"
#include "frontend/GameWindow.h"

#include <gtest/gtest.h>
#include <memory>

namespace frontend::test {

// Options of a hidden window that draws one logic frame per frame, without sound.
inline WindowOptions HiddenWindow(glm::ivec2 size = {540, 960}) {
    WindowOptions options;
    options.width = size.x;
    options.height = size.y;
    options.hidden = true;
    options.lockstep = true;
    options.vsync = false;
    options.audio = false;
    return options;
}

// A hidden window on a fresh world; the test is skipped when this machine
// has no display (run it under xvfb-run).
class WindowFixture : public ::testing::Test {
protected:
    void OpenWindow(WindowOptions options = {}) {
        options.hidden = true;
        options.lockstep = true;
        options.vsync = false;
        options.audio = false;
        window = std::make_unique<GameWindow>(world, options);
        if (!window->Open()) {
            std::string why = window->Error();
            window.reset();
            GTEST_SKIP() << "no window here: " << why;
        }
    }
    void RunFrames(int n) {
        for (int i = 0; i < n && window->RunFrame(); ++i) {
        }
    }

    engine::World world;
    std::unique_ptr<GameWindow> window;
};

} // namespace frontend::test
