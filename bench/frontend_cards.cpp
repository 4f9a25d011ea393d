// Drawing every landmark's card picture cold: each asset read and built, stripped,
// drawn off the screen at 512 x 512 and written as a PNG (what a first opening of the
// world list, or `plinthor --render-cards DIR`, costs). Reported, with no goal.
#include "BenchDir.h"
#include "engine/AssetService.h"
#include "frontend/CardRenderer.h"
#include "frontend/GlWindow.h"
#include "frontend/WindowOptions.h"
#include "world/LandmarkStage.h"

#include <benchmark/benchmark.h>

namespace {

void RenderAllCardsCold(benchmark::State& state) {
    frontend::GlWindow window;
    frontend::WindowOptions options;
    options.width = 64;
    options.height = 64;
    options.hidden = true;
    options.vsync = false;
    options.audio = false;
    if (!window.Open(options)) {
        state.SkipWithError(("no window: " + window.Error()).c_str());
        return;
    }
    const std::filesystem::path buildings = engine::AssetService::FindDefaultRoot() / "buildings";
    const int numbers[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 16, 17, 18};
    BenchDir out;
    frontend::CardRenderer renderer;
    for (auto _ : state) {
        for (int n : numbers) {
            const auto asset = buildings / ("Building-" + std::to_string(n) + ".json");
            std::string error;
            const bool ok =
                renderer.Paint([&asset](engine::World& world,
                                        std::string& why) { return LandmarkStage::Set(world, asset, why); },
                               out.Path() / ("Building-" + std::to_string(n) + ".png"), error);
            if (!ok) {
                state.SkipWithError(error.c_str());
                return;
            }
        }
    }
    state.counters["cards"] = static_cast<double>(std::size(numbers));
}
BENCHMARK(RenderAllCardsCold)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
