#include "frontend/RunWindowed.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "frontend/GameWindow.h"

#include <SDL.h>
#include <iostream>
#include <memory>

namespace frontend {

namespace {
int Run(const WindowOptions& options, const WindowSetup& setup) {
    // The driver outlives the world: the world's last saves, as it goes, may read what the
    // driver lends it (a script's clock).
    std::unique_ptr<FrameDriver> driver;
    auto world = std::make_unique<engine::World>();
    GameWindow window(*world, options);
    if (!window.Open()) {
        std::cerr << "plinthor: " << window.Error() << "\n";
        engine::EngineLog().Error("Window: " + window.Error());
        return 1;
    }
    if (setup) {
        driver = setup(*world, window);
    }
    window.SetDriver(driver.get());
    int code = window.Run();
    // A driver's relaunch: the game closes as on quit (its disable saves run as the world
    // goes), and a new one starts in the same window and context.
    while (window.RelaunchPending() && driver != nullptr) {
        window.EndWorld();
        world.reset();
        world = std::make_unique<engine::World>();
        window.SetWorld(*world);
        driver->Relaunched(*world);
        code = window.Run();
    }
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
