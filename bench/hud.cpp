// What the game screen's HUD adds to every placed brick: the money event's
// refresh of the counter and the three buttons, and the floating "$" text.
// Compare PaidBrick/hud:1 against PaidBrick/hud:0 (the same payment with no
// HUD listening) for the HUD's share of a brick.
#include "scenes/GameScreenLink.h"
#include "economy/DataManager.h"
#include "economy/EventManagerScript.h"
#include "engine/PreferenceStore.h"
#include "engine/TestDriver.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "scenes/GameplayHud.h"
#include "ui/GamePlayGui.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct HudWorld {
    std::unique_ptr<engine::PreferenceStore> store = engine::PreferenceStore::InMemory();
    engine::World world;
    Managers::GameManager* gm = nullptr;
    UiScripts::GamePlayGui* gui = nullptr;

    explicit HudWorld(bool withHud) {
        DataManager::SetStore(store.get());
        world.CreateObject("DataManager").AddComponent<DataManager>();
        gm = &world.CreateObject("GameManager").AddComponent<Managers::GameManager>();
        gm->screen = &gm->gameObject().AddComponent<scenes::GameScreenLink>();
        gm->currentEarningUpgradePrice() = Money(1.5, MoneyPrefix::K);
        gm->currentSpeedUpgradePrice() = Money(2.0, MoneyPrefix::K);
        gm->currentEmployeeCountPrice() = Money(1.0, MoneyPrefix::K);
        if (withHud) {
            gui = &BuildGameplayHud(world);
        }
        engine::TestDriver(world).StepFrames(1);
    }
    ~HudWorld() {
        Managers::EventManagerScript::OnMoneyUpdated.Clear();
        DataManager::SetStore(nullptr);
    }
};

void PaidBrick(benchmark::State& state) {
    HudWorld w(state.range(0) != 0);
    for (auto _ : state) {
        w.gm->UpdateMoney();
        benchmark::DoNotOptimize(w.gm->totalMoney);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PaidBrick)->ArgName("hud")->Arg(0)->Arg(1);

void FloatingText(benchmark::State& state) {
    HudWorld w(true);
    const glm::vec3 at(1.0f, 2.0f, 3.0f);
    for (auto _ : state) {
        w.gui->ShowTextPopUp(at);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FloatingText);

} // namespace

BENCHMARK_MAIN();
