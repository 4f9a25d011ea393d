/*
 * Starts a headless game on a prepared data directory, hires a full crew, and compares the number
 * of pooled objects before and after a stretch of play. The preferences must be written before the
 * runner starts, and the first count is taken only once the spawner reports 255 workers. The
 * checks in between show that texts, coins and bricks were really in use, so equal counts cannot
 * come from an idle game.
 */
#include "app/HeadlessRunner.h"
#include "economy/Money.h"
#include "engine/Audio.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/PreferenceStore.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "support/TempDir.h"
#include "engine/GameObject.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "ui/CoinMovement.h"
#include "ui/GamePlayGui.h"
#include "ui/ParticleManagerScript.h"
#include "workers/BrickMovementScript.h"
#include "workers/EmployeeSpawner.h"

#include <gtest/gtest.h>

namespace {

// A crew of 255, the most a landmark allows, placing bricks on the largest landmark:
// the carried-brick pool holds one piece per worker, and no effect pool (nor the
// footprint rings) grows.
TEST(EffectPools, NeverGrowPastTheirSizeWith255WorkersPlacingBricks) {
    testsupport::TempDir data;
    {
        // The inner scope closes this store before the runner starts on the same directory.
        auto store = engine::PreferenceStore::Open(data.Path() / "preferences.db");
        store->SetString("building_order", "18");
        store->SetString("max_worker_order", "255");
        store->SetInt("AbTestIsSet", 1);
        store->Flush();
    }
    app::HeadlessRunner::Settings s;
    s.dataDir = data.Path();
    s.frameSeconds = 1.0 / 15.0;
    app::HeadlessRunner run(s);
    std::string error;
    ASSERT_TRUE(run.Start(error)) << error;
    ASSERT_TRUE(run.RunUntil([] { return Managers::GameManager::Instance->StartSequenceDone(); }, 60.0));
    Managers::GameManager& gm = *Managers::GameManager::Instance;
    gm.totalMoney = Money(1.0, MoneyPrefix::Q);
    // Runs 254 times, so reaching 255 relies on one worker existing before the loop.
    for (int i = 1; i < 255; ++i) {
        gm.UpdateEmployeeCount();
    }
    ASSERT_TRUE(run.RunUntil([] { return Managers::EmployeeSpawner::Instance->employeeCount >= 255; }, 160.0));
    auto& pools = *Other::ParticleManagerScript::Instance;
    engine::World& world = run.Session().World();
    // Recounts on each call. Comparing two of these tuples fails if a single one of the five
    // numbers has changed.
    auto counts = [&] {
        std::size_t prints = 0;
        for (const engine::MeshRenderer* r : world.FindObjectsOfType<engine::MeshRenderer>(true)) {
            prints += r->material == "footprint" ? 1 : 0;
        }
        return std::tuple(pools.BrickPoolSize(), pools.BurstPoolSize(),
                          world.FindObjectsOfType<engine::ParticleSystem>(true).size(),
                          world.FindObjectsOfType<Helpers::BrickMovementScript>(true).size(), prints);
    };
    EXPECT_EQ(pools.BrickPoolSize(), 255u + 70u) << "one carried brick per worker, 70 for the super worker";
    EXPECT_EQ(pools.BurstPoolSize(), 140u);
    const auto warm = counts();
    // Taken before the play below, because the later check needs a rise, not just a sound.
    const std::size_t heard = engine::Audio::Of(world).PlayCount("place-brick");
    // Placed items show their "$" texts and send coins to the counter as they land.
    auto* gui = UiScripts::GamePlayGui::Instance;
    ASSERT_NE(gui, nullptr);
    int textsSeen = 0;
    int coinsSeen = 0;
    // Sixty steps of 1/15 s are 4 s. The sums count sightings per step, so one text visible for
    // three steps adds 3; only being above zero matters.
    for (int i = 0; i < 60; ++i) {
        run.RunFor(1.0 / 15.0);
        for (auto* text : gui->popUpText) {
            textsSeen += text->transform().Parent()->gameObject().ActiveSelf() ? 1 : 0;
        }
        for (auto* coin : gui->itemCoins) {
            coinsSeen += coin->gameObject().ActiveSelf() ? 1 : 0;
        }
    }
    EXPECT_GT(textsSeen, 0);
    EXPECT_GT(coinsSeen, 0);
    run.RunFor(16.0);
    EXPECT_GT(engine::Audio::Of(world).PlayCount("place-brick"), heard) << "the crew placed bricks";
    EXPECT_EQ(counts(), warm) << "bricks placed, nothing created";
}

} // namespace
