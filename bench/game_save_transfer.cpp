// Export and import of a saved game with every key: a played first landmark with running
// boosters, plus one value for every key family the registry names (so every kind and the
// longest texts are in it), through the same commands as --export-save and --import-save.
// The data folder lives under TMPDIR.
#include "BenchDir.h"
#include "app/SaveCommands.h"
#include "economy/KeyRegistry.h"
#include "engine/PreferenceStore.h"

#include <benchmark/benchmark.h>
#include <sstream>

namespace {

void Seed(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    auto store = engine::PreferenceStore::Open(dir / "preferences.db");
    int n = 0;
    for (const StoredKey& entry : KeyRegistry::Entries()) {
        std::string key(entry.key);
        if (entry.match == KeyMatch::Prefix) {
            key += "0";
        } else if (entry.match == KeyMatch::ObjectName) {
            key = "Building-9";
        }
        switch (entry.Kind()) {
        case engine::PrefKind::Int:
            store->SetInt(key, ++n);
            break;
        case engine::PrefKind::Float:
            store->SetFloat(key, 0.5f * static_cast<float>(++n));
            break;
        case engine::PrefKind::String:
            store->SetString(key, R"({"value":1.342281,"moneyPrefix":3})");
            break;
        }
    }
    store->SetInt("IsFirstTimeStart", 1);
    store->Flush();
}

void BM_ExportEveryKey(benchmark::State& state) {
    BenchDir dir;
    const auto data = dir.File().parent_path() / "data";
    Seed(data);
    std::ostringstream out, err;
    for (auto _ : state) {
        if (app::SaveCommands::Export(data, dir.File().parent_path() / "save.json", out, err) != 0) {
            state.SkipWithError("export failed");
            break;
        }
    }
}
BENCHMARK(BM_ExportEveryKey)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ImportEveryKey(benchmark::State& state) {
    BenchDir dir;
    const auto data = dir.File().parent_path() / "data";
    Seed(data);
    std::ostringstream out, err;
    const auto file = dir.File().parent_path() / "save.json";
    app::SaveCommands::Export(data, file, out, err);
    for (auto _ : state) {
        if (app::SaveCommands::Import(data, file, out, err) != 0) {
            state.SkipWithError("import failed");
            break;
        }
    }
}
BENCHMARK(BM_ImportEveryKey)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
