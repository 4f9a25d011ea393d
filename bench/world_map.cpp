// Opening the world list: a card per landmark of an 18-landmark order, each with its
// cached picture (the cache hashes every asset to find it), and the "coming soon"
// card. The goal is at most 50 ms an opening.
#include "BenchDir.h"
#include "buildings/BuildingOrderManager.h"
#include "buildings/LandmarkTexts.h"
#include "economy/DataManager.h"
#include "economy/Preferences.h"
#include "engine/AssetService.h"
#include "engine/PreferenceStore.h"
#include "engine/TestDriver.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "scenes/GameplayHud.h"
#include "scenes/WorldMapPanel.h"
#include "ui/GamePlayGui.h"
#include "world/CardPictures.h"
#include "world/UIWorldOrderManager.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <memory>

namespace {

void OpenWorldList(benchmark::State& state) {
    BenchDir cache;
    auto store = engine::PreferenceStore::InMemory();
    DataManager::SetStore(store.get());
    {
        engine::World world;
        const std::filesystem::path buildings = engine::AssetService::FindDefaultRoot() / "buildings";
        // Every landmark the game ships, and three of them again: 18 cards.
        Preferences::Instance().SetBuilding_order("1,2,5,3,4,6,9,12,13,14,16,17,18,7,8,1,2,3");
        Preferences::Instance().SetMax_worker_order(
            "20,35,50,75,95,120,150,150,150,150,150,150,150,150,150,150,150,150");
        world.CreateObject("DataManager").AddComponent<DataManager>();
        auto& order = world.CreateObject("Order").AddComponent<Managers::BuildingOrderManager>();
        order.houseFillSprites = BuildingScripts::LandmarkTexts::ReadFolder(buildings);
        CardPictures pictures(buildings, cache.Path(), nullptr);
        for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 16, 17, 18}) {
            std::ofstream(pictures.PicturePath(n)) << "cached";
        }
        CardPictures::Instance = &pictures;
        world.CreateObject("GameManager").AddComponent<Managers::GameManager>();
        UiScripts::GamePlayGui& gui = BuildGameplayHud(world);
        BuildWorldMapPanel(world, gui);
        engine::TestDriver(world).StepFrames(1);
        engine::GameObject* panel = world.Find(std::string(kGameplayHudRoot) + "/WorldList", true);
        std::size_t cards = 0;
        for (auto _ : state) {
            gui.ShowPopUp(*panel);
            cards = world.FindObjectOfType<UIWorldOrderManager>()->Cards().size();
            gui.HidePopUp();
        }
        state.counters["cards"] = static_cast<double>(cards);
        CardPictures::Instance = nullptr;
    }
    Preferences::DestroyInstance();
    DataManager::SetStore(nullptr);
}
BENCHMARK(OpenWorldList)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
