#pragma once

#include "buildings/FloorPath.h"

#include <vector>

namespace Managers {

// The floor paths of one unit, one per floor in floor order.
struct MultipleFloorPath {
    std::vector<FloorPath> buildingPath;
};

} // namespace Managers
