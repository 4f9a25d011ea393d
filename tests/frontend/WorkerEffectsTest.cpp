#include "app/GameSession.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/World.h"
#include "frontend/GameWindow.h"
#include "frontend/WindowFixture.h"
#include "frontend/Screenshot.h"
#include "gameplay/GameManager.h"
#include "support/TempDir.h"
#include "workers/BrickMovementScript.h"
#include "workers/EmployeeScript.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace frontend::test {
namespace {

// Drawn particles within `radius` of an effect object.
int ParticlesNear(const RenderQueue& queue, const engine::GameObject& effect, float radius) {
    int n = 0;
    const glm::vec3 at = effect.transform().Position();
    for (const ParticleInstance& p : queue.Particles()) {
        n += glm::length(glm::vec3(p.positionSize) - at) <= radius ? 1 : 0;
    }
    return n;
}

// The game's own effects show on screen: with a tap speed-up, the speed booster,
// golden bricks, an earning upgrade and the super worker all on, a carrying worker
// draws its speed trail, booster fire, coin burst and golden glow, and a flying piece
// its trail and glow. EFFECTS_SHOT=FILE.png also saves the frame.
TEST(WorkerEffects, TheCrewsEffectsAreDrawnAroundThem) {
    testsupport::TempDir data;
    app::GameSession session;
    std::string error;
    ASSERT_TRUE(session.Open(data.Path(), error)) << error;
    engine::World& world = session.World();
    GameWindow window(world, HiddenWindow());
    if (!window.Open()) {
        GTEST_SKIP() << "no window here: " << window.Error();
    }
    auto stepUntil = [&world](const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) {
            world.Step(1.0f / 60.0f);
        }
        return done();
    };
    Helpers::EmployeeScript* worker = nullptr;
    auto carrying = [&world, &worker] {
        for (auto* w : world.FindObjectsOfType<Helpers::EmployeeScript>()) {
            if (w->employeeState == Managers::State::Forward && w->brickObject->ActiveSelf()) {
                worker = w;
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(stepUntil(carrying, 60 * 60)) << "no worker carried a brick within a minute";
    Managers::GameManager& gm = *Managers::GameManager::Instance;
    gm.GiveGoldenBrickReward();
    gm.GiveSpeedBoosterReward();
    // The golden glow comes with the next trip; the flying piece's trail while the super worker runs.
    worker = nullptr;
    ASSERT_TRUE(stepUntil([&] { return carrying() && worker->goldenBrickEffect->ActiveSelf(); }, 60 * 60));
    gm.GiveSuperWorkerBoosterReward();
    Helpers::BrickMovementScript* piece = nullptr;
    ASSERT_TRUE(stepUntil(
        [&] {
            for (auto* p : world.FindObjectsOfType<Helpers::BrickMovementScript>()) {
                if (p->trailEffect->ActiveInHierarchy() && worker->goldenBrickEffect->ActiveSelf()) {
                    piece = p;
                    return true;
                }
            }
            return false;
        },
        60 * 60));
    gm.IsTap = true;
    gm.UpdateEmployeeEarning(); // bought for nothing, for the coin burst
    for (int i = 0; i < 6; ++i) {
        window.RunFrame();
    }
    for (engine::GameObject* effect :
         {worker->trailEffect, worker->fireEffect, worker->coinParticles, worker->goldenBrickEffect}) {
        ASSERT_TRUE(effect->ActiveSelf()) << effect->Path();
        ASSERT_NE(effect->GetComponent<engine::ParticleSystem>(), nullptr) << effect->Path();
        EXPECT_GT(ParticlesNear(window.Queue(), *effect, 2.5f), 2) << effect->Path() << " draws nothing";
    }
    if (piece->gameObject().ActiveSelf()) {
        for (engine::GameObject* effect : {piece->trailEffect, piece->goldenEffect}) {
            EXPECT_GT(ParticlesNear(window.Queue(), *effect, 2.5f), 2) << effect->Path() << " draws nothing";
        }
    }
    if (const char* shot = std::getenv("EFFECTS_SHOT")) {
        for (int i = 0; i < 15; ++i) {
            window.RunFrame(); // the burst spread out, the trail drawn out
        }
        EXPECT_TRUE(Screenshot::WritePng(shot, window.CaptureFrame()));
    }
}

} // namespace
} // namespace frontend::test
