#include "buildings/ReferenceManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "scenario/GameRun.h"
#include "workers/EmployeeScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace {

using scenario::GameRun;

// Distance from `p` to the polyline through `points`.
float DistanceToPolyline(const glm::vec3& p, const std::vector<glm::vec3>& points) {
    float best = points.empty() ? 1e9f : glm::length(p - points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        const glm::vec3 a = points[i - 1];
        const glm::vec3 ab = points[i] - a;
        const float len2 = glm::dot(ab, ab);
        const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        best = std::min(best, glm::length(p - (a + t * ab)));
    }
    return best;
}

// Hands out items of group 0 (shown at once, as a restored building shows them)
// until `floor` is the floor being built.
void AdvanceToFloor(Managers::GameManager& gm, int floor) {
    while (gm.bricks[0].currentFloorIndex < floor) {
        engine::GameObject* item = gm.GetCurrentBrick(0);
        if (item == nullptr) {
            return;
        }
        item->SetActive(true);
    }
}

// Workers who have placed their item up on a floor come back down the way they went
// up, path and ramp, and never float through the air to the exit point. Every upper
// floor of the first landmark, sampled every frame of a trip of its worker.
TEST(WorkerExit, WorkersLeavingAFloorWalkDownItsPath) {
    GameRun run;
    ASSERT_TRUE(run.Start());
    Managers::GameManager& gm = *GameRun::GM();
    const auto& floors =
        Managers::ReferenceManager::Instance->buildingReferenceScript.at(0).buildingPath.at(0).buildingPath;
    const float step = Helpers::EmployeeScript::exitStep;
    int upperFloors = 0;
    for (int f = 0; f < static_cast<int>(floors.size()); ++f) {
        const Managers::FloorPath& floor = floors[static_cast<std::size_t>(f)];
        float top = -1e9f;
        for (const engine::Transform* w : floor.pathTowardsBuilding) {
            top = std::max(top, w->Position().y);
        }
        if (floor.exitPoint == nullptr || top <= floor.exitPoint->Position().y + step) {
            continue; // a ground floor: straight to the exit is on the ground
        }
        ++upperFloors;
        AdvanceToFloor(gm, f);
        ASSERT_EQ(gm.bricks[0].currentFloorIndex, f);
        std::vector<glm::vec3> path;
        for (const engine::Transform* w : floor.pathTowardsBuilding) {
            path.push_back(w->Position());
        }
        const float ground = floor.exitPoint->Position().y;
        int samples = 0;
        int inTheAir = 0;
        int exits = 0;
        bool wasExiting = false;
        glm::vec3 worst{0.0f};
        glm::vec3 spot{0.0f};
        bool leftAnExit = false;
        run.Runner().RunUntil(
            [&] {
                for (auto* w : gm.world().FindObjectsOfType<Helpers::EmployeeScript>()) {
                    const bool exiting = w->employeeState == Managers::State::Exit;
                    if (exiting && w->ForwardPath == floor.pathTowardsBuilding) {
                        const glm::vec3 p = w->transform().Position();
                        if (!wasExiting) {
                            spot = p; // where it placed the item, up on the floor
                        }
                        ++samples;
                        const float off =
                            std::min(DistanceToPolyline(p, path), DistanceToPolyline(p, {path.back(), spot}));
                        if (p.y > ground + step && off > step) {
                            ++inTheAir;
                            worst = p;
                        }
                    }
                    if (wasExiting && !exiting) {
                        ++exits;
                        leftAnExit = true;
                    }
                    wasExiting = exiting && w->ForwardPath == floor.pathTowardsBuilding;
                } // a new game has one worker
                return exits >= 1;
            },
            600.0);
        EXPECT_TRUE(leftAnExit) << "floor " << f << ": no worker finished a trip";
        EXPECT_GT(samples, 0) << "floor " << f;
        EXPECT_EQ(inTheAir, 0) << "floor " << f << ": " << inTheAir << " of " << samples
                               << " exit positions off the path, e.g. (" << worst.x << ", " << worst.y << ", "
                               << worst.z << ")";
    }
    EXPECT_GT(upperFloors, 0) << "the first landmark has no floor above the ground";
}

} // namespace
