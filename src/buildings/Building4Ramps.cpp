/*
 * Appends the ramps of four more floors to those of Building3Ramps, both as an ordered list and as
 * named fields that can be filled by name.
 */
#include "buildings/Building4Ramps.h"

namespace BuildingScripts {

std::vector<engine::GameObject*> Building4Ramps::Ramps() const {
    auto ramps = Building3Ramps::Ramps();
    // The sixth-floor ramp fills three positions, the last two for the wood and mirror stages.
    for (engine::GameObject* r :
         {thirdFloorRamp, fourthFloorRamp, fifthFloorRamp, sixthFloorRamp, sixthFloorRamp, sixthFloorRamp}) {
        ramps.push_back(r);
    }
    return ramps;
}

std::vector<std::pair<std::string, engine::GameObject**>> Building4Ramps::Fields() {
    auto fields = Building3Ramps::Fields();
    fields.emplace_back("thirdFloorRamp", &thirdFloorRamp);
    fields.emplace_back("fourthFloorRamp", &fourthFloorRamp);
    fields.emplace_back("fifthFloorRamp", &fifthFloorRamp);
    fields.emplace_back("sixthFloorRamp", &sixthFloorRamp);
    return fields;
}

} // namespace BuildingScripts
