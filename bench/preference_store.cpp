// Preference store costs: a save's flush, a whole play-state rewrite and the start-up open.
// The database lives under the system temp directory (TMPDIR), so point TMPDIR at the disk
// you care about: the FULL sync level pays for a real fsync there.
#include "BenchDir.h"
#include "engine/PreferenceStore.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <functional>
#include <string>

using engine::PreferenceStore;
using engine::SyncLevel;

namespace {

void Fill(PreferenceStore& store, int keys) {
    for (int i = 0; i < keys; ++i) {
        switch (i % 3) {
        case 0:
            store.SetInt("Int" + std::to_string(i), i);
            break;
        case 1:
            store.SetFloat("Float" + std::to_string(i), static_cast<float>(i) * 0.5f);
            break;
        default:
            store.SetString("Text" + std::to_string(i), R"({"value":12.3,"moneyPrefix":3})");
        }
    }
    store.Flush();
}

SyncLevel Level(const benchmark::State& state) {
    return state.range(0) ? SyncLevel::Full : SyncLevel::Normal;
}

// Times `write` followed by a flush, on a store already holding 200 keys.
void TimeSaves(benchmark::State& state, const std::function<void(PreferenceStore&, int32_t)>& write) {
    BenchDir dir;
    auto store = PreferenceStore::Open(dir.File(), Level(state));
    Fill(*store, 200);
    int32_t n = 0;
    for (auto _ : state) {
        write(*store, ++n);
        if (!store->Flush()) {
            state.SkipWithError("flush failed");
        }
    }
}

void BM_Flush40ChangedKeys(benchmark::State& state) {
    TimeSaves(state, [](PreferenceStore& store, int32_t n) {
        for (int k = 0; k < 40; ++k) {
            store.SetInt("Changed" + std::to_string(k), n);
        }
    });
}

// What the game's save writes: amounts as JSON, counters, speeds and factors.
void BM_Rewrite38KeysAndFlush(benchmark::State& state) {
    TimeSaves(state, [](PreferenceStore& store, int32_t n) {
        const std::string money = R"({"value":)" + std::to_string(n % 1000) + R"(.5,"moneyPrefix":4})";
        for (int k = 0; k < 6; ++k) {
            store.SetString("Amount" + std::to_string(k), money);
        }
        for (int k = 0; k < 24; ++k) {
            store.SetInt("Counter" + std::to_string(k), n + k);
        }
        for (int k = 0; k < 8; ++k) {
            store.SetFloat("Factor" + std::to_string(k), static_cast<float>(n) / static_cast<float>(k + 1));
        }
    });
}

// Open includes the integrity check, loading every key and refreshing the backup copy.
void BM_Open200Keys(benchmark::State& state) {
    BenchDir dir;
    Fill(*PreferenceStore::Open(dir.File(), Level(state)), 200);
    for (auto _ : state) {
        auto store = PreferenceStore::Open(dir.File(), Level(state));
        if (store->GetInt("Int3") != 3) {
            state.SkipWithError("store not loaded");
        }
    }
}

void Levels(benchmark::internal::Benchmark* b) {
    b->ArgName("full")
        ->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK(BM_Flush40ChangedKeys)->Apply(Levels);
BENCHMARK(BM_Rewrite38KeysAndFlush)->Apply(Levels);
BENCHMARK(BM_Open200Keys)->Apply(Levels);

BENCHMARK_MAIN();
