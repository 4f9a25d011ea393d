// Building a landmark from its asset and walking it item by item.
#include "buildings/BuildingAssetLoader.h"
#include "buildings/ReferenceManager.h"
#include "economy/DataManager.h"
#include "engine/AssetService.h"
#include "engine/GameObject.h"
#include "engine/JsonParser.h"
#include "engine/PreferenceStore.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "workers/CrewParts.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace {

// A file that cannot be opened reads as empty text, and a failed parse gives a null json. Neither
// is reported here: the benchmarks check only what Instantiate returns.
nlohmann::json ReadBuilding(int n) {
    const auto file =
        engine::AssetService::FindDefaultRoot() / "buildings" / ("Building-" + std::to_string(n) + ".json");
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto parsed = engine::JsonParser::Parse(text);
    return parsed ? *parsed.value : nlohmann::json();
}

// Object tree, components, checks: what a load costs once the file is parsed.
// Landmark assets carry the crew's components; the scenes hand their readers to the loader.
const bool crewPartsInUse = (Helpers::CrewParts::Use(), true);

// Object tree, components, checks: what a load costs once the file is parsed.
void BM_InstantiateBuilding(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const nlohmann::json tree = ReadBuilding(n);
    engine::World world;
    for (auto _ : state) {
        auto built = BuildingScripts::BuildingAssetLoader::Instantiate(world, tree, "Building");
        if (!built.Ok()) {
            state.SkipWithError(built.error.c_str());
            break;
        }
        // Inside the timing, so each iteration pays for teardown as well as for building. It also
        // keeps the world from growing by one building per iteration.
        world.DestroyImmediate(*built.building);
    }
}
BENCHMARK(BM_InstantiateBuilding)->Arg(1)->Arg(9)->Arg(18)->Unit(benchmark::kMillisecond);

// The whole load of the largest landmark asset, as the game does it: read the file,
// parse it, build the object tree and its components, check it. Goal: at most 100 ms.
void BM_LoadLargestLandmark(benchmark::State& state) {
    const auto dir = engine::AssetService::FindDefaultRoot() / "buildings";
    std::filesystem::path largest;
    std::uintmax_t size = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() == ".json" && entry.file_size() > size) {
            size = entry.file_size();
            largest = entry.path();
        }
    }
    engine::World world;
    for (auto _ : state) {
        auto built = BuildingScripts::BuildingAssetLoader::LoadFile(world, largest);
        if (!built.Ok()) {
            state.SkipWithError(built.error.c_str());
            break;
        }
        world.DestroyImmediate(*built.building);
    }
    state.SetLabel(largest.filename().string() + ", " + std::to_string(size / 1024) + " KiB");
}
BENCHMARK(BM_LoadLargestLandmark)->Unit(benchmark::kMillisecond);

// Registration on the first frame and the replay of every item, as a relaunch of a
// finished building does.
void BM_RegisterAndReplayBuilding(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const nlohmann::json tree = ReadBuilding(n);
    // Kept in memory, so no disk access enters the timing. DataManager is given a raw pointer,
    // which is why it is cleared before this owner goes out of scope.
    auto store = engine::PreferenceStore::InMemory();
    DataManager::SetStore(store.get());
    std::int64_t items = 0;
    std::unique_ptr<engine::World> previous;
    for (auto _ : state) {
        state.PauseTiming();
        // The last iteration's world goes before the next is made, so two never exist side by
        // side.
        previous.reset();
        auto owned = std::make_unique<engine::World>();
        engine::World& world = *owned;
        auto& screen = world.CreateObject("GameScreen");
        screen.AddComponent<Managers::ReferenceManager>();
        auto& gm = screen.AddComponent<Managers::GameManager>();
        auto built = BuildingScripts::BuildingAssetLoader::Instantiate(world, tree, "Building");
        if (!built.Ok()) {
            state.SkipWithError(built.error.c_str());
            break;
        }
        state.ResumeTiming();
        // Activation is the first timed step; creating the world, the managers and the building
        // all happened while the clock was paused.
        built.building->SetActive(true);
        world.Step(1.0f / 60.0f);
        // The replay ends when GetCurrentBrick returns null. No further Step runs, so the time
        // covers one frame plus the activations.
        while (engine::GameObject* item = gm.GetCurrentBrick(0)) {
            item->SetActive(true);
            ++items;
        }
        previous = std::move(owned); // torn down outside the timing
    }
    // The last world is destroyed while the store is still set, and only then is the pointer
    // cleared.
    previous.reset();
    // A total over all iterations: 3 passes over 1000 items would report 3000, divided by the
    // timed seconds.
    state.SetItemsProcessed(items);
    DataManager::SetStore(nullptr);
}
BENCHMARK(BM_RegisterAndReplayBuilding)->Arg(1)->Arg(18)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
