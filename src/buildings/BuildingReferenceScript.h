#pragma once

#include "buildings/MultipleFloorPath.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace engine {
class GameObject;
}

namespace Managers {

// What the registry knows of one working group. The k-th floor mark, the k-th floor
// path of every unit and the k-th ramp all describe floor k.
struct BuildingReferenceScript {
    // Sizes of the brick batches still to begin; the front is the batch being laid.
    std::deque<std::int32_t> indexList;
    // The value of `currentBrickIndex` at which each floor begins.
    std::vector<std::int32_t> floorIndexList;
    std::vector<MultipleFloorPath> buildingPath; // one per unit
    std::vector<engine::GameObject*> rampsList;  // one per floor
};

} // namespace Managers
