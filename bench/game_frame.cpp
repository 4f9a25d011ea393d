// One frame of the game scene with a crew of 20, 150 and 255 at work, and how fast
// the headless runner fast-forwards a building site with 255 workers.
#include "BenchDir.h"
#include "app/HeadlessRunner.h"
#include "economy/Money.h"
#include "engine/Physics.h"
#include "engine/PreferenceStore.h"
#include "gameplay/GameManager.h"
#include "engine/Collider.h"
#include "workers/EmployeeScript.h"
#include "workers/EmployeeSpawner.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The largest landmark, so that the crew keeps carrying for the whole measurement.
constexpr const char* bigLandmark = "18";

struct Site {
    BenchDir dir;
    std::unique_ptr<app::HeadlessRunner> runner;
};

// A site on the big landmark with `workers` workers off their buses and in the cycle.
std::unique_ptr<Site> MakeSite(int workers, double frameSeconds) {
    auto site = std::make_unique<Site>();
    const std::filesystem::path data = site->dir.File().parent_path();
    {
        auto store = engine::PreferenceStore::Open(site->dir.File());
        store->SetString("building_order", bigLandmark);
        store->SetString("max_worker_order", "255");
        store->SetInt("AbTestIsSet", 1); // drawn earlier: the remote settings keep this order
        store->Flush();
    }
    app::HeadlessRunner::Settings s;
    s.dataDir = data;
    s.frameSeconds = frameSeconds;
    site->runner = std::make_unique<app::HeadlessRunner>(s);
    std::string error;
    if (!site->runner->Start(error)) {
        return nullptr;
    }
    auto& run = *site->runner;
    if (!run.RunUntil([] { return Managers::GameManager::Instance->StartSequenceDone(); }, 60.0)) {
        return nullptr;
    }
    Managers::GameManager& gm = *Managers::GameManager::Instance;
    gm.totalMoney = Money(1.0, MoneyPrefix::Q);
    for (int i = 1; i < workers; ++i) {
        gm.UpdateEmployeeCount();
    }
    if (!run.RunUntil([workers] { return Managers::EmployeeSpawner::Instance->employeeCount >= workers; },
                      workers * 0.5 + 30.0)) {
        return nullptr;
    }
    run.RunFor(20.0); // everyone has made a trip or two
    return site;
}

void BM_GameFrame(benchmark::State& state) {
    const int workers = static_cast<int>(state.range(0));
    auto site = MakeSite(workers, 1.0 / 60.0);
    if (site == nullptr) {
        state.SkipWithError("the site did not come up");
        return;
    }
    const auto& gm = *Managers::GameManager::Instance;
    for (auto _ : state) {
        site->runner->RunFor(1.0 / 60.0);
    }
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
BENCHMARK(BM_GameFrame)->Arg(20)->Arg(150)->Arg(255)->Unit(benchmark::kMicrosecond);

// Game seconds per wall second while 255 workers build, at the runner's frame length.
void BM_FastForward(benchmark::State& state) {
    const double frame = 1.0 / static_cast<double>(state.range(0));
    auto site = MakeSite(255, frame);
    if (site == nullptr) {
        state.SkipWithError("the site did not come up");
        return;
    }
    constexpr double chunk = 10.0;
    for (auto _ : state) {
        site->runner->RunFor(chunk);
    }
    state.counters["gameSecondsPerSecond"] =
        benchmark::Counter(chunk * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["complete"] = Managers::GameManager::Instance->IsBuildingCompleted() ? 1 : 0;
}
BENCHMARK(BM_FastForward)->Arg(60)->Arg(20)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
