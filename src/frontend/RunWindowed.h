#pragma once

#include "frontend/FrameDriver.h"
#include "frontend/WindowOptions.h"

#include <functional>
#include <memory>

namespace engine {
class World;
}

namespace frontend {

// Registers and loads the scenes of a new world. It may return a driver that plays
// the game in place of the player (a QA script), given the window's frames; null for
// a player's game.
using WindowSetup = std::function<std::unique_ptr<FrameDriver>(engine::World&, FrameCapture&)>;

// Opens the window on a new world prepared by `setup` and runs the game until the
// window closes. Returns the process exit code: 0 after a normal close, 1 when no
// window could be had; with a driver, the driver's code. A driver may ask for fresh
// launches (FrameDriver::RelaunchWanted): each gets a new world in the same window,
// which the driver starts itself.
int RunWindowed(const WindowOptions& options, const WindowSetup& setup);

} // namespace frontend
