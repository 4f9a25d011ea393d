/*
 * Collects a landmark's ramps in floor order and registers them with ReferenceManager under one
 * group. The constructor creates an empty slot per ramp name, to be filled from outside before
 * AssignRamps runs.
 */
#include "buildings/BuildingRamps.h"

#include "buildings/BuildingOrderManager.h"
#include "buildings/ReferenceManager.h"
#include "buildings/landmarks/LandmarkCatalogue.h"

namespace BuildingScripts {

BuildingRamps::BuildingRamps() : BuildingRamps(LandmarkCatalogue::Get().Generic()) {}

BuildingRamps::BuildingRamps(const LandmarkLayout& layout) : _layout(&layout) {
    for (const std::string& name : layout.RampNames()) {
        ramps[name] = nullptr;
    }
}

std::vector<engine::GameObject*> BuildingRamps::Ramps() const {
    std::vector<engine::GameObject*> out;
    for (const FloorRow& row : _layout->floors) {
        // Floors without a ramp are left out, so positions count ramps, not floors. A named but
        // unset ramp stays as nullptr, which keeps the later ones in place.
        if (row.ramp) {
            auto it = ramps.find(*row.ramp);
            out.push_back(it != ramps.end() ? it->second : nullptr);
        }
    }
    return out;
}

void BuildingRamps::AssignRamps() {
    auto* refs = Managers::ReferenceManager::Instance;
    if (refs == nullptr ||
        (!_layout->objectsOnWorldMap && Managers::BuildingOrderManager::flagIsWorldWindow)) {
        return;
    }
    const int group = RampGroup();
    for (engine::GameObject* ramp : Ramps()) {
        refs->AddRamp(ramp, group);
    }
}

} // namespace BuildingScripts
