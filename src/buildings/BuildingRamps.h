#pragma once

#include "engine/Behaviour.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
}

namespace BuildingScripts {

// Registers a group's ramps, one per floor in floor order, on its first frame.
class BuildingRamps : public engine::Behaviour {
public:
    std::int32_t workerGroupIndex = 0;
    engine::GameObject* baseRamp = nullptr;
    engine::GameObject* stairRamp = nullptr;
    engine::GameObject* floorRamp = nullptr;
    engine::GameObject* roofRamp = nullptr;

    void Start() override { AssignRamps(); }
    virtual void AssignRamps();

    // The ramp of each floor, in floor order (a ramp may serve several floors).
    virtual std::vector<engine::GameObject*> Ramps() const;
    // Every ramp field by name (for reading assets).
    virtual std::vector<std::pair<std::string, engine::GameObject**>> Fields();
};

} // namespace BuildingScripts
