#pragma once

// A building site on the largest landmark with a crew at work, for the benchmarks
// that time the game's own frame and save.
#include "BenchDir.h"
#include "app/HeadlessRunner.h"
#include "economy/Money.h"
#include "engine/PreferenceStore.h"
#include "gameplay/GameManager.h"
#include "workers/EmployeeSpawner.h"

#include <memory>

namespace {

// The largest landmark, so that the crew keeps carrying for the whole measurement.
constexpr const char* bigLandmark = "18";

struct Site {
    BenchDir dir;
    std::unique_ptr<app::HeadlessRunner> runner;
};

// A site on the big landmark with `workers` workers off their buses and in the cycle.
// With topSpeed, the crew's speed is bought up to its maximum and a x5 booster runs.
inline std::unique_ptr<Site> MakeSite(int workers, double frameSeconds, bool topSpeed = false) {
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
    if (topSpeed) {
        while (!gm.IsSpeedMax()) {
            gm.UpdateEmployeeSpeed();
        }
        gm.SetBooster(5.0f);
    }
    run.RunFor(20.0); // everyone has made a trip or two
    return site;
}

} // namespace
