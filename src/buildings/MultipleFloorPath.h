#pragma once

#include <vector>

#include "buildings/FloorPath.h"

namespace Managers {

// The floor paths of one unit, one per floor in floor order.
struct MultipleFloorPath {
    std::vector<FloorPath> buildingPath;
};

} // namespace Managers
