#pragma once

#include "buildings/BuildingBricksScript.h"

namespace BuildingScripts {

// Six brick floors: the generic house plus a first and a second floor, no walls,
// wood or mirror stage.
class Building3BricksScript : public BuildingBricksScript {
public:
    std::vector<Bricks> firstFloorBricks;
    std::vector<Bricks> secondFloorBricks;

    std::vector<BrickListEntry> Lists() override;
    std::vector<BrickListEntry> Fields() override;
};

} // namespace BuildingScripts
