/*
 * Runs a whole game session in a hidden window and checks, through the render queue, that the
 * brick truck and the super worker are drawn where their scripts stand and within the window. A
 * position read from a script's transform is looked up among the drawn batches by mesh kind, and
 * the params of the instance found tell wheels and pose. The stages build on each other: the start
 * sequence has to be over before bricks are asked for, and the super worker is called in once the
 * truck has been checked. Where no window opens, the test is skipped.
 */
#include "app/GameSession.h"
#include "buildings/BuildingManagerScript.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "frontend/GameWindow.h"
#include "frontend/Screenshot.h"
#include "frontend/WindowFixture.h"
#include "gameplay/GameManager.h"
#include "rewards/BoosterManager.h"
#include "support/TempDir.h"
#include "workers/SuperEmployeeScript.h"
#include "workers/VehicleScript.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace frontend::test {
namespace {

// The drawn instance of `mesh` standing at `at`, if any.
std::optional<MeshInstance> DrawnAt(const RenderQueue& queue, engine::MeshKind mesh, const glm::vec3& at) {
    // The match is by position, so the queue must hold the frame in which the object stood at
    // `at`: one that has since moved by 0.01 or more is not found. The result is a copy, which
    // stays valid when later frames refill the queue.
    for (const MeshBatch& batch : queue.Batches()) {
        if (batch.mesh != mesh) {
            continue;
        }
        for (const MeshInstance& m : batch.instances) {
            if (glm::length(m.Position() - at) < 0.01f) {
                return m;
            }
        }
    }
    return std::nullopt;
}

// Tests a single point, not the extent of a mesh: an object passes as soon as its origin is inside
// the window, edges included.
bool OnScreen(const engine::World& world, const glm::vec3& at, glm::ivec2 size) {
    const glm::vec3 p = engine::Camera::Main(world)->WorldToScreenPoint(at);
    // A point behind the camera can still project to x and y inside the window, so the depth has
    // to be positive as well.
    return p.z > 0.0f && p.x >= 0.0f && p.y >= 0.0f && p.x <= static_cast<float>(size.x) &&
           p.y <= static_cast<float>(size.y);
}

// On the game screen the brick truck drives up to the pile with its wheels turning and
// unloads in view; the super worker stands by the pile in its throwing pose, leaving
// footprints. VEHICLES_SHOT_DIR=DIR also saves truck.png and super-worker.png there.
TEST(VehiclesOnScreen, TheTruckUnloadsAndTheSuperWorkerThrowsInView) {
    // Declared before the session and the window, so it is destroyed after both; the session is
    // opened on its path.
    testsupport::TempDir data;
    app::GameSession session;
    std::string error;
    ASSERT_TRUE(session.Open(data.Path(), error)) << error;
    engine::World& world = session.World();
    const glm::ivec2 size{540, 960};
    GameWindow window(world, HiddenWindow(size));
    if (!window.Open()) {
        GTEST_SKIP() << "no window here: " << window.Error();
    }
    // The condition is tested before each frame and once more after the last, so one that already
    // holds costs no frame and one met by the final frame still counts. Limits are in frames, not
    // wall time.
    auto frameUntil = [&window](const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) {
            window.RunFrame();
        }
        return done();
    };
    ASSERT_TRUE(frameUntil(
        [] { return Managers::GameManager::Instance != nullptr && Managers::GameManager::Instance->StartSequenceDone(); },
        60 * 30));
    auto* building = BuildingScripts::BuildingManagerScript::Instance;
    ASSERT_NE(building, nullptr);
    // Casting to a reference throws if the vehicle is of another type, so the test stops here
    // instead of going on with a null pointer.
    auto& truck = dynamic_cast<Helpers::VehicleScript&>(*building->workerGroup[0].tempObjects[0].Vehicle);
    // Null when the variable is unset; the test then only skips writing pictures.
    const char* shots = std::getenv("VEHICLES_SHOT_DIR");

    building->NeedMoreBricks(0, 0); // as a pile running low does
    // The truck's position is read anew on each try, because it may move with every frame.
    ASSERT_TRUE(frameUntil([&] { return DrawnAt(window.Queue(), engine::MeshKind::Truck,
                                                truck.transform().Position()).has_value(); },
                           10));
    // Dereferenced without a check because the wait above has just ended on this same lookup and
    // no frame has run since.
    const float wheelsAt = DrawnAt(window.Queue(), engine::MeshKind::Truck, truck.transform().Position())->params.y;
    for (int i = 0; i < 20; ++i) {
        window.RunFrame();
    }
    // Looked up again at the truck's new position; the instance found before the 20 frames would
    // still hold the old wheel reading.
    auto driving = DrawnAt(window.Queue(), engine::MeshKind::Truck, truck.transform().Position());
    ASSERT_TRUE(driving.has_value());
    EXPECT_GT(driving->params.y - wheelsAt, 3.0f) << "the wheels turn by the 20 frames' drive";

    ASSERT_TRUE(frameUntil([&] { return truck.Unloading(); }, 60 * 10)) << "the truck never reached the pile";
    for (int i = 0; i < 8; ++i) {
        window.RunFrame(); // bricks on their way to the pile
    }
    EXPECT_TRUE(OnScreen(world, truck.transform().Position(), size)) << "the truck unloads out of view";
    auto parked = DrawnAt(window.Queue(), engine::MeshKind::Truck, truck.transform().Position());
    ASSERT_TRUE(parked.has_value());
    if (shots != nullptr) {
        EXPECT_TRUE(Screenshot::WritePng(std::string(shots) + "/truck.png", window.CaptureFrame()));
    }

    // The reward has to put the worker into the list within this call, as no frame runs before the
    // list is read; at(0) throws if it is still empty.
    Managers::GameManager::Instance->GiveSuperWorkerBoosterReward();
    auto& super = *Managers::BoosterManager::Instance->_superEmployeesList.at(0)
                       .object->GetComponent<Helpers::SuperEmployeeScript>();
    ASSERT_TRUE(frameUntil([&] { return super.Throws() >= 2; }, 60 * 5)) << "the super worker never threw";
    EXPECT_TRUE(OnScreen(world, super.transform().Position(), size)) << "it throws out of view";
    auto thrower = DrawnAt(window.Queue(), engine::MeshKind::Worker, super.transform().Position());
    ASSERT_TRUE(thrower.has_value());
    EXPECT_EQ(thrower->params.w, 2.0f) << "drawn in the throwing pose";
    EXPECT_EQ(thrower->params.z, 0.0f) << "standing, not walking";
    bool prints = false;
    // One batch of footprints with at least one instance is enough; a batch left empty does not
    // count.
    for (const MeshBatch& batch : window.Queue().Batches()) {
        prints = prints || (batch.material == "footprint" && !batch.instances.empty());
    }
    EXPECT_TRUE(prints);
    if (shots != nullptr) {
        EXPECT_TRUE(Screenshot::WritePng(std::string(shots) + "/super-worker.png", window.CaptureFrame()));
    }
}

} // namespace
} // namespace frontend::test
