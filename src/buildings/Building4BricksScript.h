#pragma once

#include "buildings/Building3BricksScript.h"

namespace BuildingScripts {

// Ten brick floors (walls laid with the floor bricks), then the wood and mirror stages.
class Building4BricksScript : public Building3BricksScript {
public:
    std::vector<Bricks> thirdFloor;
    std::vector<Bricks> forthFloor;
    std::vector<Bricks> fifthFloor;
    std::vector<Bricks> sixthFloor;

    std::vector<BrickListEntry> Lists() override;
    std::vector<BrickListEntry> Fields() override;
};

} // namespace BuildingScripts
