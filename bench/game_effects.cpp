// The effect pools at work with the largest crew: heap allocations per logic frame once
// the pools are warm, which should be none.
//   build/bench/game_effects
// BM_EffectPools: 255 workers on the largest landmark with every crew effect on (tap
//   speed-up, speed booster, golden bricks, super worker): carried pieces, placement
//   bursts, rising "$" texts and coins flying to the counter, as the crew makes them.
// BM_EffectCalls/1: the effect calls alone, on a site with one worker, at a big crew's
//   rate: each frame four placed items (text, coin, burst) and a dust puff, and a payout
//   with its coin group and burst once a second. BM_EffectCalls/0 runs the same site
//   without them: what the rest of the frame allocates (the HUD's ornament check every
//   2 s, the autosave), so that the difference is the effects' own.
#include "BigSite.h"
#include "CountingAllocator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "engine/Button.h"
#include "ui/GamePlayGui.h"
#include "ui/ParticleManagerScript.h"
#include "workers/EmployeeSpawner.h"

#include <benchmark/benchmark.h>
#include <cstdint>

namespace {

void BM_EffectPools(benchmark::State& state) {
    auto site = MakeSite(255, 1.0 / 60.0);
    if (site == nullptr) {
        state.SkipWithError("the site did not come up");
        return;
    }
    auto& gm = *Managers::GameManager::Instance;
    gm.GiveSpeedBoosterReward();
    gm.GiveGoldenBrickReward();
    gm.GiveSuperWorkerBoosterReward();
    for (int i = 0; i < 60 * 5; ++i) { // warm: every pool has been round at least once
        gm.IsTap = true;
        site->runner->RunFor(1.0 / 60.0);
    }
    const AllocationStart before = StartCounting();
    for (auto _ : state) {
        gm.IsTap = true;
        site->runner->RunFor(1.0 / 60.0);
    }
    CountAllocations(state, before);
    state.counters["workers"] = Managers::EmployeeSpawner::Instance->employeeCount;
}
BENCHMARK(BM_EffectPools)->Iterations(3000)->Unit(benchmark::kMicrosecond);

void BM_EffectCalls(benchmark::State& state) {
    auto site = MakeSite(1, 1.0 / 60.0);
    auto* gui = UiScripts::GamePlayGui::Instance;
    auto* pools = Other::ParticleManagerScript::Instance;
    if (site == nullptr || gui == nullptr || pools == nullptr) {
        state.SkipWithError("the site did not come up");
        return;
    }
    engine::World& world = site->runner->Session().World();
    engine::Transform& spot = world.CreateObject("EffectSpot").transform();
    std::uint64_t frame = 0;
    const bool effects = state.range(0) != 0;
    auto oneFrame = [&] {
        for (int i = 0; i < 4 && effects; ++i) {
            const glm::vec3 at(static_cast<float>((frame * 4 + i) % 9) - 4.0f, 3.0f, 0.0f);
            spot.SetPosition(at);
            gui->ShowItemEarning(at);
            pools->ShowBrickParticle(spot);
            pools->GetBrickParticle();
        }
        if (effects) {
            pools->ShowDustParticle(spot);
        }
        if (frame % 60 == 0 && effects) {
            gui->ShowCoinParticle(gui->employeeEarningButton->gameObject()); // a payout's coins
        }
        ++frame;
        site->runner->RunFor(1.0 / 60.0);
    };
    // A minute of play: the scheduler's entries and the world's update lists reach the
    // size the effects keep them at (after five seconds a coin group's hide call or a
    // re-enabled burst still grew them now and then).
    for (int i = 0; i < 60 * 60; ++i) {
        oneFrame();
    }
    const AllocationStart before = StartCounting();
    for (auto _ : state) {
        oneFrame();
    }
    CountAllocations(state, before);
}
BENCHMARK(BM_EffectCalls)->Arg(0)->Arg(1)->Iterations(3000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
