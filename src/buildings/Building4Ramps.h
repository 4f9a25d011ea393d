#pragma once

#include "buildings/Building3Ramps.h"

namespace BuildingScripts {

// Ramps of the twelve-floor layer; the wood and mirror stages keep the sixth floor's.
class Building4Ramps : public Building3Ramps {
public:
    engine::GameObject* thirdFloorRamp = nullptr;
    engine::GameObject* fourthFloorRamp = nullptr;
    engine::GameObject* fifthFloorRamp = nullptr;
    engine::GameObject* sixthFloorRamp = nullptr;

    std::vector<engine::GameObject*> Ramps() const override;
    std::vector<std::pair<std::string, engine::GameObject**>> Fields() override;
};

} // namespace BuildingScripts
