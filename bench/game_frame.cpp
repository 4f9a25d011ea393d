// One frame of the game scene with a crew of 20, 150 and 255 at work, and how fast
// the headless runner fast-forwards a building site with 255 workers, at base speed
// and at top speed (6.0) with a x5 booster. Every frame also counts its heap
// allocations: once warm, a logic frame should make none.
#include "BigSite.h"
#include "CountingAllocator.h"
#include "buildings/BuildingManagerScript.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "ui/ParticleManagerScript.h"
#include "workers/BrickMovementScript.h"
#include "workers/CharacterFootManager.h"
#include "workers/EmployeeScript.h"
#include "workers/EmployeeSpawner.h"
#include "workers/SuperEmployeeScript.h"
#include "workers/Vehicle.h"
#include "workers/VehicleScript.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>

namespace {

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
    const AllocationStart before = StartCounting();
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

// 255 workers with every moving part of the site on: five brick trucks on their
// rounds (the pile's own and four copies on its roads), the scenery cars and the
// helicopter, the super worker of every unit throwing, and footprints behind every
// walker. The measurement fits in the super worker's reward (13 of its 15 s), so
// nothing is granted while timed; a truck or car back at its start is sent again
// at once, as a low pile or the traffic spawner would.
void BM_SiteFrame(benchmark::State& state) {
    auto site = MakeSite(255, 1.0 / 60.0);
    if (site == nullptr) {
        state.SkipWithError("the site did not come up");
        return;
    }
    engine::World& world = site->runner->Session().World();
    Managers::GameManager& gm = *Managers::GameManager::Instance;
    auto* own = dynamic_cast<Helpers::VehicleScript*>(
        BuildingScripts::BuildingManagerScript::Instance->workerGroup[0].tempObjects[0].Vehicle);
    if (own == nullptr) {
        state.SkipWithError("the landmark has no truck");
        return;
    }
    std::vector<engine::GameObject*> moving{&own->gameObject()};
    engine::GameObject* parent =
        own->transform().Parent() != nullptr ? &own->transform().Parent()->gameObject() : nullptr;
    for (int i = 1; i < 5; ++i) {
        engine::GameObject& copy = world.Instantiate(own->gameObject(), parent);
        copy.GetComponent<Helpers::VehicleScript>()->movingSpeed = 4.0f + 2.0f * static_cast<float>(i);
        moving.push_back(&copy);
    }
    for (Vehicle* v : world.FindObjectsOfType<Vehicle>(true)) {
        moving.push_back(&v->gameObject()); // the cars and the helicopter
    }
    auto sendAgain = [&moving] {
        for (engine::GameObject* o : moving) {
            if (!o->ActiveSelf()) {
                o->SetActive(true);
            }
        }
    };
    sendAgain();
    gm.GiveSuperWorkerBoosterReward();
    for (int frame = 0; frame < 90; ++frame) { // the super workers reach their stops
        site->runner->RunFor(1.0 / 60.0);
        sendAgain();
    }
    const AllocationStart before = StartCounting();
    for (auto _ : state) {
        site->runner->RunFor(1.0 / 60.0);
        sendAgain();
    }
    CountAllocations(state, before);
    int trucks = 0, throwing = 0, throws = 0;
    for (const auto* t : world.FindObjectsOfType<Helpers::VehicleScript>()) {
        trucks += 1;
        (void)t;
    }
    for (const auto* s : world.FindObjectsOfType<Helpers::SuperEmployeeScript>()) {
        throwing += s->_canDropBricks ? 1 : 0;
        throws += s->Throws();
    }
    state.counters["trucks"] = trucks;
    state.counters["superWorkersThrowing"] = throwing;
    state.counters["superThrows"] = throws;
    state.counters["traffic"] = static_cast<double>(world.FindObjectsOfType<Vehicle>().size());
    state.counters["workers"] = Managers::EmployeeSpawner::Instance->employeeCount;
}
BENCHMARK(BM_SiteFrame)->Iterations(780)->Unit(benchmark::kMicrosecond);

// The footprints alone: every one of the 255 workers takes one step (a stride forward)
// and puts down the oldest print of its ring. Counts the allocations of the trail on
// its own, apart from the rest of the frame.
void BM_FootprintSteps(benchmark::State& state) {
    auto site = MakeSite(255, 1.0 / 60.0);
    if (site == nullptr) {
        state.SkipWithError("the site did not come up");
        return;
    }
    std::vector<Helpers::CharacterFootManager*> feet;
    for (auto* w : Managers::EmployeeSpawner::Instance->employeeList) {
        if (auto* f = w->gameObject().GetComponent<Helpers::CharacterFootManager>()) {
            feet.push_back(f);
        }
    }
    const glm::vec3 step(Helpers::CharacterFootManager::stride * 1.01f, 0.0f, 0.0f);
    for (auto* f : feet) { // every print of every ring put down once
        for (int i = 0; i < Helpers::CharacterFootManager::footprintCount; ++i) {
            f->transform().SetPosition(f->transform().Position() + step);
            f->Update();
        }
    }
    const AllocationStart before = StartCounting();
    for (auto _ : state) {
        for (auto* f : feet) {
            f->transform().SetPosition(f->transform().Position() + step);
            f->Update();
        }
    }
    CountAllocations(state, before);
    state.counters["walkers"] = static_cast<double>(feet.size());
}
BENCHMARK(BM_FootprintSteps)->Unit(benchmark::kMicrosecond);

// The effect pools alone, once warm: a dust puff (as a truck's brick lands), a
// placement burst and a flying brick handed out (as the super worker throws).
void BM_EffectPoolUse(benchmark::State& state) {
    auto site = MakeSite(20, 1.0 / 60.0);
    auto* pools = Other::ParticleManagerScript::Instance;
    if (site == nullptr || pools == nullptr) {
        state.SkipWithError("the site did not come up");
        return;
    }
    engine::Transform& at = BuildingScripts::BuildingManagerScript::Instance->transform();
    for (std::size_t i = 0; i < pools->BrickPoolSize() + pools->BurstPoolSize(); ++i) {
        pools->ShowDustParticle(at);
        pools->ShowBrickParticle(at);
        pools->GetBrickParticle();
    }
    const AllocationStart before = StartCounting();
    for (auto _ : state) {
        pools->ShowDustParticle(at);
        pools->ShowBrickParticle(at);
        benchmark::DoNotOptimize(pools->GetBrickParticle());
    }
    CountAllocations(state, before);
}
BENCHMARK(BM_EffectPoolUse)->Unit(benchmark::kMicrosecond);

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
    const AllocationStart before = StartCounting();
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
