// Costs of the saved state: a settings change (all 38 keys and one commit) against the floor
// of one key and one commit on the same file; a play-state read; a moment's text both ways.
// The database lives under TMPDIR.
#include "BenchDir.h"
#include "economy/DataManager.h"
#include "economy/Preferences.h"
#include "economy/RoundTripTime.h"
#include "engine/PreferenceStore.h"
#include "engine/SystemClock.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void BM_SettingsSetter(benchmark::State& state) {
    BenchDir dir;
    auto store = engine::PreferenceStore::Open(dir.File());
    DataManager::SetStore(store.get());
    Preferences& p = Preferences::Instance();
    int n = 0;
    for (auto _ : state) {
        p.SetSession_count(++n);
    }
    Preferences::DestroyInstance();
    DataManager::SetStore(nullptr);
}
BENCHMARK(BM_SettingsSetter)->Unit(benchmark::kMicrosecond);

// The floor: one key written and committed.
void BM_OneKeyCommit(benchmark::State& state) {
    BenchDir dir;
    auto store = engine::PreferenceStore::Open(dir.File());
    int n = 0;
    for (auto _ : state) {
        store->SetInt("session_count", ++n);
        store->Flush();
    }
}
BENCHMARK(BM_OneKeyCommit)->Unit(benchmark::kMicrosecond);

void BM_PlayStateRead(benchmark::State& state) {
    auto store = engine::PreferenceStore::InMemory();
    DataManager::SetStore(store.get());
    DataManager dm;
    dm.SetCurrentWorkingIndex(2);
    dm.CurrentBrickIndex(1, 300);
    for (auto _ : state) {
        benchmark::DoNotOptimize(dm.CurrentWorkingIndex());
        benchmark::DoNotOptimize(dm.CurrentBrickIndex(1));
    }
    DataManager::SetStore(nullptr);
}
BENCHMARK(BM_PlayStateRead);

void BM_MomentTextRoundTrip(benchmark::State& state) {
    const RoundTripTime::Moment m = RoundTripTime::Now(engine::SystemClock());
    std::string error;
    for (auto _ : state) {
        const std::string text = RoundTripTime::Format(m);
        benchmark::DoNotOptimize(RoundTripTime::Parse(text, error));
    }
}
BENCHMARK(BM_MomentTextRoundTrip);

} // namespace

BENCHMARK_MAIN();
