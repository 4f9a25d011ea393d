#include "frontend/RunWindowed.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "frontend/GameWindow.h"

#include <SDL.h>
#include <iostream>

namespace frontend {

namespace {
int Run(const WindowOptions& options, engine::World& world, const std::function<void(engine::World&)>& setup) {
    GameWindow window(world, options);
    if (!window.Open()) {
        std::cerr << "plinthor: " << window.Error() << "\n";
        engine::EngineLog().Error("Window: " + window.Error());
        return 1;
    }
    if (setup) {
        setup(world);
    }
    return window.Run();
}
} // namespace

int RunWindowed(const WindowOptions& options, const std::function<void(engine::World&)>& setup) {
    int code = 0;
    {
        engine::World world;
        code = Run(options, world, setup);
    }
    SDL_Quit(); // after the window and world are gone
    return code;
}

// The engine holds nothing of SDL's, so the caller's world may outlive SDL.
int RunWindowed(const WindowOptions& options, engine::World& world,
                const std::function<void(engine::World&)>& setup) {
    const int code = Run(options, world, setup);
    SDL_Quit(); // after the window is gone
    return code;
}

} // namespace frontend
