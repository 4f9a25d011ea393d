/*
 * Passes a group's four ramps to the reference manager, one call per floor in floor order.
 */
#include "buildings/BuildingRamps.h"

#include "buildings/ReferenceManager.h"

namespace BuildingScripts {

std::vector<engine::GameObject*> BuildingRamps::Ramps() const {
    return {baseRamp, stairRamp, floorRamp, roofRamp};
}

std::vector<std::pair<std::string, engine::GameObject**>> BuildingRamps::Fields() {
    return {{"baseRamp", &baseRamp},
            {"stairRamp", &stairRamp},
            {"floorRamp", &floorRamp},
            {"roofRamp", &roofRamp}};
}

void BuildingRamps::AssignRamps() {
    auto* refs = Managers::ReferenceManager::Instance;
    if (refs == nullptr) {
        return;
    }
    // Unset ramps are passed on too, so the n-th call still stands for the n-th floor.
    for (engine::GameObject* ramp : Ramps()) {
        refs->AddRamp(ramp, workerGroupIndex);
    }
}

} // namespace BuildingScripts
