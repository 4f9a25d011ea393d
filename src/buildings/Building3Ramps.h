/*
 * Adds two ramps to the generic set, listed by value in Ramps and by name and address in Fields.
 */
#pragma once

#include "buildings/BuildingRamps.h"

namespace BuildingScripts {

// Ramps of the six-floor layer.
class Building3Ramps : public BuildingRamps {
public:
    engine::GameObject* firstFloorRamp = nullptr;
    engine::GameObject* secondFloorRamp = nullptr;

    std::vector<engine::GameObject*> Ramps() const override;
    std::vector<std::pair<std::string, engine::GameObject**>> Fields() override;
};

} // namespace BuildingScripts
