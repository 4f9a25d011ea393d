/*
 * Splits the run in two so that scope decides the order of shutdown: the inner function owns the
 * world and the window, and SDL is closed only after it has returned.
 */
#include "frontend/RunWindowed.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "frontend/GameWindow.h"

#include <SDL.h>
#include <iostream>

namespace frontend {

namespace {
int Run(const WindowOptions& options, const std::function<void(engine::World&)>& setup) {
    engine::World world;
    // Declared after the world, so it is destroyed before it.
    GameWindow window(world, options);
    if (!window.Open()) {
        std::cerr << "plinthor: " << window.Error() << "\n";
        engine::EngineLog().Error("Window: " + window.Error());
        return 1;
    }
    // Calling an empty std::function would throw.
    if (setup) {
        setup(world);
    }
    return window.Run();
}
} // namespace

int RunWindowed(const WindowOptions& options, const std::function<void(engine::World&)>& setup) {
    int code = Run(options, setup);
    SDL_Quit(); // after the window and world are gone
    return code;
}

} // namespace frontend
