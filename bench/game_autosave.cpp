// One autosave of the running game: the game manager's save of every play-state key, the
// running boosters and their timers, committed in one transaction (WAL + FULL, the store's
// default), on the first landmark after a minute of play, and on the largest landmark with
// a crew of 255 at top speed under a booster. The database lives under TMPDIR.
#include "BenchDir.h"
#include "BigSite.h"
#include "app/HeadlessRunner.h"
#include "gameplay/GameManager.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

void BM_AutosaveEveryKey(benchmark::State& state) {
    BenchDir dir;
    app::HeadlessRunner::Settings s;
    s.dataDir = dir.File().parent_path();
    s.autoplay = true;
    app::HeadlessRunner runner(s);
    std::string error;
    if (!runner.Start(error) ||
        !runner.RunUntil([] { return Managers::GameManager::Instance->StartSequenceDone(); }, 30.0)) {
        state.SkipWithError(error.empty() ? "the game did not start" : error.c_str());
        return;
    }
    runner.RunFor(60.0);
    Managers::GameManager& gm = *Managers::GameManager::Instance;
    gm.SetBoostFactors(2.0f, 600.0f);
    gm.UpdateDifferentBoosters(3.0f, 300.0f);
    runner.RunFor(1.0);
    for (auto _ : state) {
        gm.UpdateDiamonds(1); // a real change, so the save commits
        if (!gm.SaveData()) {
            state.SkipWithError("a save failed");
            break;
        }
    }
}
BENCHMARK(BM_AutosaveEveryKey)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The late game's save: 255 workers, every upgrade bought, a booster running.
void BM_SaveData255Workers(benchmark::State& state) {
    auto site = MakeSite(255, 1.0 / 60.0, true);
    if (site == nullptr) {
        state.SkipWithError("the site did not come up");
        return;
    }
    Managers::GameManager& gm = *Managers::GameManager::Instance;
    for (auto _ : state) {
        gm.UpdateDiamonds(1);
        if (!gm.SaveData()) {
            state.SkipWithError("a save failed");
            break;
        }
    }
}
BENCHMARK(BM_SaveData255Workers)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
