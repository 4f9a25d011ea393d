/*
 * Adds the first and second floor to the generic house's brick lists. Fields extends the inherited
 * entries, while Lists names its six from scratch, in the same floor order as
 * Building3PathScript::Floors.
 */
#include "buildings/Building3BricksScript.h"

namespace BuildingScripts {

std::vector<BrickListEntry> Building3BricksScript::Fields() {
    auto fields = BuildingBricksScript::Fields();
    fields.push_back(Marked("firstFloorBricks", firstFloorBricks));
    fields.push_back(Marked("secondFloorBricks", secondFloorBricks));
    return fields;
}

std::vector<BrickListEntry> Building3BricksScript::Lists() {
    return {Marked("baseBricks", baseBricks),
            Marked("stairsBricks", stairsBricks),
            Marked("floorBricks", floorBricks),
            Marked("roofBricks", roofBricks),
            Marked("firstFloorBricks", firstFloorBricks),
            Marked("secondFloorBricks", secondFloorBricks)};
}

} // namespace BuildingScripts
