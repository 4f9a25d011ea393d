/*
 * Runs renderer setup, staging, drawing and writing in that order, and stops with false at the
 * first failure.
 */
#include "frontend/CardRenderer.h"

#include "engine/RenderSettings.h"
#include "engine/World.h"

namespace frontend {

bool CardRenderer::Paint(const Stage& stage, const std::filesystem::path& png, std::string& error) {
    // Setup runs once; after a failed Init _ready stays false, so the next call tries again.
    if (!_ready && !_offscreen.Init(kSize)) {
        error = "card renderer: " + _offscreen.Error();
        return false;
    }
    _ready = true;
    engine::World world;
    world.AddSystem<engine::RenderSettings>();
    if (!stage(world, error)) {
        return false;
    }
    if (!Screenshot::WritePng(png, _offscreen.Render(world))) {
        error = "cannot write " + png.string();
        return false;
    }
    return true;
}

} // namespace frontend
