// Cost of the per-frame physics work at the game's scale: a landmark of
// 10,000 bricks without colliders, 255 workers with colliders and a few dozen
// queue-head triggers.
#include <benchmark/benchmark.h>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Physics.h"
#include "engine/World.h"

using namespace engine;

namespace {
struct Site {
    World world;
    std::vector<GameObject*> workers;

    Site(int workerCount, int triggerCount) {
        for (int i = 0; i < 10000; ++i) {
            world.CreateObject("Brick").transform().SetPosition({i % 100, i / 100, 50});
        }
        for (int i = 0; i < triggerCount; ++i) {
            GameObject& point = world.CreateObject("Point");
            point.transform().SetPosition({i * 3.0f, 0, 0});
            point.AddComponent<BoxCollider>().isTrigger = true;
        }
        for (int i = 0; i < workerCount; ++i) {
            GameObject& w = world.CreateObject("Worker");
            w.transform().SetPosition({(i % 90) * 1.1f, 0, (i / 90) * 2.0f + 1.0f});
            w.AddComponent<BoxCollider>().size = {0.5f, 1.8f, 0.5f};
            workers.push_back(&w);
        }
    }
};
} // namespace

// One frame's trigger check with every worker moving.
static void TriggerPass(benchmark::State& state) {
    Site site(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Physics& physics = Physics::Of(site.world);
    float t = 0.0f;
    for (auto _ : state) {
        t += 0.05f;
        for (GameObject* w : site.workers) {
            w->transform().Translate({0, 0, std::sin(t) * 0.1f});
        }
        physics.AfterLateUpdate(site.world);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}
BENCHMARK(TriggerPass)->Args({255, 30})->Args({255, 0})->Unit(benchmark::kMicrosecond);

// A tap: one ray from the camera through the middle of the screen.
static void TapRaycast(benchmark::State& state) {
    Site site(static_cast<int>(state.range(0)), 30);
    GameObject& cam = site.world.CreateObject("Camera");
    cam.AddComponent<Camera>();
    cam.transform().SetPosition({50, 10, -30});
    Ray ray = cam.GetComponent<Camera>()->ScreenPointToRay({540, 960});
    Physics& physics = Physics::Of(site.world);
    for (auto _ : state) {
        benchmark::DoNotOptimize(physics.Raycast(ray));
    }
}
BENCHMARK(TapRaycast)->Arg(255)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
