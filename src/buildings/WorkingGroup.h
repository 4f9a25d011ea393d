#pragma once

#include "buildings/TempObjects.h"

#include <vector>

namespace BuildingScripts {
class BuildingBricksScript;
class BuildingPathScript;
class BuildingUnitScript;
class BuildingRamps;
} // namespace BuildingScripts

namespace Managers {

// The authored description of one crew: per unit a bricks script, a path script, a
// queue and a pile; one ramps component for the group.
struct WorkingGroup {
    std::vector<BuildingScripts::BuildingBricksScript*> buildingBricks;
    std::vector<BuildingScripts::BuildingPathScript*> buildingPaths;
    std::vector<BuildingScripts::BuildingUnitScript*> buildingUnits;
    BuildingScripts::BuildingRamps* buildingObjects = nullptr;
    std::vector<Helpers::TempObjects> tempObjects;
};

} // namespace Managers
