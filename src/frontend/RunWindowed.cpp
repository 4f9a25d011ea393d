#include "frontend/RunWindowed.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "frontend/GameWindow.h"

#include <SDL.h>
#include <iostream>

namespace frontend {

namespace {
int Run(const WindowOptions& options, const WindowSetup& setup) {
    engine::World world;
    GameWindow window(world, options);
    if (!window.Open()) {
        std::cerr << "plinthor: " << window.Error() << "\n";
        engine::EngineLog().Error("Window: " + window.Error());
        return 1;
    }
    std::unique_ptr<FrameDriver> driver;
    if (setup) {
        driver = setup(world, window);
    }
    window.SetDriver(driver.get());
    const int code = window.Run();
    window.SetDriver(nullptr);
    return code;
}
} // namespace

int RunWindowed(const WindowOptions& options, const WindowSetup& setup) {
    int code = Run(options, setup);
    SDL_Quit(); // after the window and world are gone
    return code;
}

} // namespace frontend
