#pragma once

#include "frontend/WindowOptions.h"

#include <functional>

namespace engine {
class World;
}

namespace frontend {

// Opens the window on a new world prepared by `setup` (which registers and
// loads the scenes) and runs the game until the window closes. Returns the
// process exit code: 0 after a normal close, 1 when no window could be had.
int RunWindowed(const WindowOptions& options, const std::function<void(engine::World&)>& setup);

} // namespace frontend
