#include "frontend/RunWindowed.h"

#include <iostream>

#include "engine/Log.h"
#include "engine/World.h"
#include "frontend/GameWindow.h"

namespace frontend {

int RunWindowed(const WindowOptions& options, const std::function<void(engine::World&)>& setup) {
    engine::World world;
    return RunWindowed(options, world, setup);
}

int RunWindowed(const WindowOptions& options, engine::World& world,
                const std::function<void(engine::World&)>& setup) {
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

} // namespace frontend
