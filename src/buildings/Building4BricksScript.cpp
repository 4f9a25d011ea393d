/*
 * Adds the third to sixth floors to the brick lists of the six-floor layer. Fields grows by
 * inheritance, but Lists is written out whole because the walls go in the middle and the wood and
 * mirror lists at the end.
 */
#include "buildings/Building4BricksScript.h"

namespace BuildingScripts {

std::vector<BrickListEntry> Building4BricksScript::Fields() {
    auto fields = Building3BricksScript::Fields();
    fields.push_back(Marked("thirdFloor", thirdFloor));
    fields.push_back(Marked("forthFloor", forthFloor));
    fields.push_back(Marked("fifthFloor", fifthFloor));
    fields.push_back(Marked("sixthFloor", sixthFloor));
    return fields;
}

std::vector<BrickListEntry> Building4BricksScript::Lists() {
    return {Marked("baseBricks", baseBricks),
            Marked("stairsBricks", stairsBricks),
            Marked("floorBricks", floorBricks),
            Unmarked("wallsBricks", wallsBricks),
            Marked("roofBricks", roofBricks),
            Marked("firstFloorBricks", firstFloorBricks),
            Marked("secondFloorBricks", secondFloorBricks),
            Marked("thirdFloor", thirdFloor),
            Marked("forthFloor", forthFloor),
            Marked("fifthFloor", fifthFloor),
            Marked("sixthFloor", sixthFloor),
            Door("windowsWood", windowsWood),
            Door("mirrorObjects", mirrorObjects)};
}

} // namespace BuildingScripts
