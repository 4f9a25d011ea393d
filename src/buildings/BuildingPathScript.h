#pragma once

#include "buildings/landmarks/LandmarkLayout.h"
#include "engine/Behaviour.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Transform;
}

namespace BuildingScripts {

// One floor path as a path script registers it.
struct FloorPathEntry {
    engine::Transform* exitPoint = nullptr;
    engine::Transform* employeePosition = nullptr;
    const std::vector<engine::Transform*>* pathForward = nullptr;
    const std::vector<engine::Transform*>* pathBackward = nullptr;
    FloorCode code;
    const FloorPathFields* fields = nullptr; // the names, for messages
};

// Registers one unit's floor paths on its first frame (AssignPaths), one per floor of
// its landmark's table (the generic house when none is given).
class BuildingPathScript : public engine::Behaviour {
public:
    BuildingPathScript();
    explicit BuildingPathScript(const LandmarkLayout& layout);

    std::int32_t UnitIndex = 0;
    std::int32_t workerGroupIndex = 0;
    // Exit points and worker positions by field name ("exitBasePoint", "employeePositionFloor_7").
    std::map<std::string, engine::Transform*, std::less<>> points;
    // Paths by field name ("pathTowardsBase", "pathTowardsBrickFromFloor_7").
    std::map<std::string, std::vector<engine::Transform*>, std::less<>> paths;
    // Where the crew walks in when the landmark is finished.
    std::vector<engine::Transform*> pathTowardsInsideBuilding;

    const LandmarkLayout& Layout() const { return *_layout; }

    void Start() override { AssignPaths(); }
    void AssignPaths();

    // The floor paths in floor order.
    std::vector<FloorPathEntry> Floors() const;

private:
    const LandmarkLayout* _layout;
};

} // namespace BuildingScripts
