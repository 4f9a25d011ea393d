// Per-frame cost of the engine core: behaviours, tweens and suspended routines.
#include <benchmark/benchmark.h>

#include "engine/Routine.h"
#include "engine/Tweens.h"
#include "engine/World.h"

using namespace engine;

namespace {
// Each callback does a single increment, so the measured time is nearly all the engine's own
// dispatch.
struct Ticker : Behaviour {
    int updates = 0;
    int lates = 0;
    void Update() override { ++updates; }
    void LateUpdate() override { ++lates; }
};

// At 1/60 s a step, a wait of 1e9 s takes about 6e10 steps, so the routine stays suspended
// throughout and only the cost of waiting is measured.
struct Sleeper : Behaviour {
    Routine Sleep() {
        for (;;) {
            co_await WaitForSeconds{1e9};
        }
    }
};

void BM_FrameWithBehaviours(benchmark::State& state) {
    World world;
    for (int i = 0; i < state.range(0); ++i) {
        world.CreateObject("t").AddComponent<Ticker>();
    }
    // One untimed step first, so that work done only on an object's first frame is not averaged
    // into the steady cost.
    world.Step(1.0f / 60.0f);
    for (auto _ : state) {
        world.Step(1.0f / 60.0f);
    }
    state.SetLabel(std::to_string(state.range(0)) + " behaviours with update and late update");
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithTweens(benchmark::State& state) {
    World world;
    std::vector<GameObject*> objects;
    for (int i = 0; i < state.range(0); ++i) {
        GameObject& o = world.CreateObject("o");
        // A move of 1e6 s lasts about 6e7 steps, so the tweens are still under way while frames
        // are timed. Targets differ in x, from 0 up to one less than the count.
        DoMove(o.transform(), glm::vec3(static_cast<float>(i), 1.0f, 2.0f), 1e6f).SetLoops(-1);
    }
    world.Step(1.0f / 60.0f);
    for (auto _ : state) {
        world.Step(1.0f / 60.0f);
    }
    state.SetLabel(std::to_string(state.range(0)) + " running move tweens");
}
BENCHMARK(BM_FrameWithTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithSuspendedRoutines(benchmark::State& state) {
    World world;
    for (int i = 0; i < state.range(0); ++i) {
        auto& s = world.CreateObject("s").AddComponent<Sleeper>();
        // Started before the untimed step below, so the timed frames find the routines already
        // waiting.
        s.StartCoroutine(s.Sleep());
    }
    world.Step(1.0f / 60.0f);
    for (auto _ : state) {
        world.Step(1.0f / 60.0f);
    }
    state.SetLabel(std::to_string(state.range(0)) + " routines waiting");
}
BENCHMARK(BM_FrameWithSuspendedRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
