#pragma once

#include "buildings/landmarks/LandmarkLayout.h"
#include "engine/Behaviour.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace BuildingScripts {

// Registers a group's ramps, one per floor of its landmark's table, on its first frame.
class BuildingRamps : public engine::Behaviour {
public:
    BuildingRamps();
    explicit BuildingRamps(const LandmarkLayout& layout);

    std::int32_t workerGroupIndex = 0;
    // The ramp objects by field name ("baseRamp", "Floor_7thRamp").
    std::map<std::string, engine::GameObject*, std::less<>> ramps;

    const LandmarkLayout& Layout() const { return *_layout; }

    void Start() override { AssignRamps(); }
    void AssignRamps();
    // The group the ramps go to: some landmarks put them on group 0 whatever the field says.
    int RampGroup() const { return _layout->rampsOfGroupZero ? 0 : workerGroupIndex; }

    // The ramp of each floor, in floor order (a ramp may serve several floors).
    std::vector<engine::GameObject*> Ramps() const;

private:
    const LandmarkLayout* _layout;
};

} // namespace BuildingScripts
