/*
 * Appends the first and second floor ramps to the inherited ones, in the same order in both
 * methods.
 */
#include "buildings/Building3Ramps.h"

namespace BuildingScripts {

std::vector<engine::GameObject*> Building3Ramps::Ramps() const {
    auto ramps = BuildingRamps::Ramps();
    // A ramp that was not set goes in as null, so later ramps keep their index.
    ramps.push_back(firstFloorRamp);
    ramps.push_back(secondFloorRamp);
    return ramps;
}

std::vector<std::pair<std::string, engine::GameObject**>> Building3Ramps::Fields() {
    auto fields = BuildingRamps::Fields();
    fields.emplace_back("firstFloorRamp", &firstFloorRamp);
    fields.emplace_back("secondFloorRamp", &secondFloorRamp);
    return fields;
}

} // namespace BuildingScripts
