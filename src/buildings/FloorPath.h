#pragma once

#include <vector>

namespace engine {
class Transform;
}

namespace Managers {

// How a worker of one unit reaches one floor and what it carries there.
struct FloorPath {
    bool isAllRampsActive = true;
    bool isLastRampActive = true;
    bool isBrick = true;
    bool isWood = false;
    bool isMirror = false;
    bool isPathRotate = false;
    float brickPlaceDistance = 3.0f;
    engine::Transform* exitPoint = nullptr;
    engine::Transform* employeeFloorPosition = nullptr;
    std::vector<engine::Transform*> pathTowardsBuilding;
    // Index 0 stands at the brick pile; queue place k is waypoint k.
    std::vector<engine::Transform*> pathTowardsBricksFromBuilding;
};

} // namespace Managers
