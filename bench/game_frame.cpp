// One frame of the game scene with a crew of 20, 150 and 255 at work, and how fast
// the headless runner fast-forwards a building site with 255 workers, at base speed
// and at top speed (6.0) with a x5 booster. Every frame also counts its heap
// allocations: once warm, a logic frame should make none.
#include "BigSite.h"
#include "engine/Collider.h"
#include "engine/Physics.h"
#include "gameplay/GameManager.h"
#include "workers/EmployeeScript.h"
#include "workers/EmployeeSpawner.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

namespace {
std::atomic<std::uint64_t> allocations{0};
} // namespace

// Counts every allocation of the program (the game's and the benchmark's own). The
// replacements pair malloc with free, which the compiler cannot see across them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

// Heap allocations per iteration, as a counter.
void CountAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocsPerIteration"] = benchmark::Counter(
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
}

// range(0): workers; range(1): 1 for top speed with a x5 booster.
void BM_GameFrame(benchmark::State& state) {
    const int workers = static_cast<int>(state.range(0));
    auto site = MakeSite(workers, 1.0 / 60.0, state.range(1) != 0);
    if (site == nullptr) {
        state.SkipWithError("the site did not come up");
        return;
    }
    const auto& gm = *Managers::GameManager::Instance;
    site->runner->RunFor(1.0); // warm: pools and buffers at their working size
    const std::uint64_t before = allocations.load();
    std::int64_t allocating = 0;
    for (auto _ : state) {
        const std::uint64_t start = allocations.load(std::memory_order_relaxed);
        site->runner->RunFor(1.0 / 60.0);
        allocating += allocations.load(std::memory_order_relaxed) != start ? 1 : 0;
    }
    CountAllocations(state, before);
    // Which frames allocate: a handful (the autosave's) or every one.
    state.counters["allocatingFrames"] =
        benchmark::Counter(static_cast<double>(allocating) / static_cast<double>(state.iterations()));
    state.counters["speed"] = gm.CurrentSpeed;
    state.counters["workers"] = Managers::EmployeeSpawner::Instance->employeeCount;
    int armed = 0;
    for (auto* w : Managers::EmployeeSpawner::Instance->employeeList) {
        armed += (w->_coll != nullptr && w->_coll->Enabled()) ? 1 : 0;
    }
    state.counters["workerColliders"] = armed;
    state.counters["colliders"] =
        static_cast<double>(engine::Physics::Of(site->runner->Session().World()).ColliderCount());
    state.counters["complete"] = gm.IsBuildingCompleted() ? 1 : 0;
}
BENCHMARK(BM_GameFrame)->Args({20, 0})->Args({150, 0})->Args({255, 0})->Unit(benchmark::kMicrosecond);
// At top speed the crew finishes the landmark in a few game minutes; the measurement
// stays within the build (100 game seconds), where the crew does the most.
BENCHMARK(BM_GameFrame)->Args({255, 1})->Iterations(6000)->Unit(benchmark::kMicrosecond);

// Game seconds per wall second while 255 workers build, at the runner's frame length
// (range(0) frames a second); range(1): 1 for top speed with a x5 booster.
void BM_FastForward(benchmark::State& state) {
    const double frame = 1.0 / static_cast<double>(state.range(0));
    auto site = MakeSite(255, frame, state.range(1) != 0);
    if (site == nullptr) {
        state.SkipWithError("the site did not come up");
        return;
    }
    constexpr double chunk = 10.0;
    site->runner->RunFor(1.0);
    const std::uint64_t before = allocations.load();
    for (auto _ : state) {
        site->runner->RunFor(chunk);
    }
    CountAllocations(state, before);
    state.counters["gameSecondsPerSecond"] =
        benchmark::Counter(chunk * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["complete"] = Managers::GameManager::Instance->IsBuildingCompleted() ? 1 : 0;
}
BENCHMARK(BM_FastForward)->Args({60, 0})->Args({20, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FastForward)->Args({60, 1})->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
