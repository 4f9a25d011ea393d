// The late-game window as a player opens it: a save prepared by the game itself
// (the largest landmark, 18, nine tenths built by a crew of 255 at top speed with a
// x5 booster, saved by the game's own SaveData) is launched in a window at 540 x 960
// with the game's scenes as they come: the HUD, the shadows, the camera's framing.
// Each frame is timed as the window runs it (p95, and the main thread's render time).
//   xvfb-run -a build/bench/frontend_real_scene      (SCENE_SHOT=FILE.png also saves a frame)
#include "BigSite.h"
#include "WindowFrames.h"
#include "app/GameSession.h"
#include "engine/World.h"
#include "frontend/GameWindow.h"
#include "frontend/Screenshot.h"
#include "gameplay/GameManager.h"
#include "workers/EmployeeScript.h"
#include "workers/EmployeeSpawner.h"
#include "world/SiteFraming.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace {

long long Placed(const Managers::GameManager& gm) {
    return std::accumulate(gm.bricks.begin(), gm.bricks.end(), 0LL,
                           [](long long sum, const Managers::Bricks& b) { return sum + b.currentBrickIndex; });
}

void RealSceneFrame(benchmark::State& state) {
    // The save: played headless until nine tenths of the landmark stand, then saved.
    auto site = MakeSite(255, 1.0 / 60.0, true);
    if (site == nullptr) {
        state.SkipWithError("the site did not come up");
        return;
    }
    {
        auto& gm = *Managers::GameManager::Instance;
        const long long total = gm.GetTotalBricksCount();
        if (!site->runner->RunUntil([&] { return Placed(gm) * 10 >= total * 9; }, 3600.0)) {
            state.SkipWithError("the crew did not get the landmark nine tenths built");
            return;
        }
        gm.SaveData();
    }
    const std::filesystem::path data = site->dir.File().parent_path();
    site->runner.reset(); // closes the game as a player would, releasing its folder

    app::GameSession session;
    std::string error;
    if (!session.Open(data, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::World& world = session.World();
    auto opened = OpenBenchWindow(world, state);
    if (opened == nullptr) {
        return;
    }
    frontend::GameWindow& window = *opened;
    // Launched: until the game scene stands framed and the crew is back at work.
    for (int i = 0; i < 60 * 60; ++i) {
        window.RunFrame();
        auto* gm = Managers::GameManager::Instance;
        auto* framing = world.FindObjectOfType<SiteFraming>();
        if (gm != nullptr && gm->StartSequenceDone() && framing != nullptr && framing->Framed()) {
            break;
        }
    }
    auto* gm = Managers::GameManager::Instance;
    auto* spawner = Managers::EmployeeSpawner::Instance;
    if (gm == nullptr || spawner == nullptr || !gm->StartSequenceDone()) {
        state.SkipWithError("the saved game did not reach its game scene");
        return;
    }
    // The crew comes back by bus as on any launch; the game runs undrawn (as fast as it
    // goes) until all 255 are off the buses, then a few drawn frames settle the window.
    const auto onSite = [spawner] {
        int n = 0;
        for (auto* w : spawner->employeeList) {
            n += w->gameObject().ActiveSelf() ? 1 : 0;
        }
        return n;
    };
    for (int i = 0; i < 60 * 600 && onSite() < 255; ++i) {
        world.Step(1.0f / 60.0f);
    }
    for (int i = 0; i < 60 * 5; ++i) {
        world.Step(1.0f / 60.0f);
    }
    for (int i = 0; i < 10; ++i) {
        window.RunFrame();
    }
    TimeFrames(state, window, [] {});
    if (const char* shot = std::getenv("SCENE_SHOT")) {
        frontend::Screenshot::WritePng(shot, window.CaptureFrame());
    }
    state.counters["workers"] = onSite();
    state.counters["placed"] = static_cast<double>(Placed(*gm));
    state.counters["items"] = gm->GetTotalBricksCount();
}
BENCHMARK(RealSceneFrame)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
