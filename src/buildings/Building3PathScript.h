/*
 * Holds the points and paths that the six-floor layer adds to the generic building, and the
 * overrides that list them. Building4PathScript derives from it and reuses LowerFloors.
 */
#pragma once

#include "buildings/BuildingPathScript.h"

namespace BuildingScripts {

// Floor paths of the six-floor layer.
class Building3PathScript : public BuildingPathScript {
public:
    // Plain pointers that start null and are not deleted here; Points hands out their addresses by
    // name.
    engine::Transform* exitStairPoint = nullptr;
    engine::Transform* exitFloorPoint = nullptr;
    engine::Transform* exitFirstFloorPoint = nullptr;
    engine::Transform* exitSecondFloorPoint = nullptr;
    engine::Transform* employeeStairPosition = nullptr;
    // Goes with exitFloorPoint in the floor entry of LowerFloors.
    engine::Transform* employeeFloorPosition = nullptr;
    engine::Transform* employeeFirstFloorPosition = nullptr;
    engine::Transform* employeeSecondFloorPosition = nullptr;
    // The lists come in pairs for each floor: the path towards it, then the path from it back to
    // the bricks.
    std::vector<engine::Transform*> pathTowardsStairs;
    std::vector<engine::Transform*> pathTowardsBricksFromStairs;
    std::vector<engine::Transform*> pathTowardsFloor;
    std::vector<engine::Transform*> pathTowardsBricksFromFloor;
    std::vector<engine::Transform*> pathTowardsFirstFloor;
    std::vector<engine::Transform*> pathTowardsBricksFromFirstFloor;
    std::vector<engine::Transform*> pathTowardsSecondFloor;
    std::vector<engine::Transform*> pathTowardsBricksFromSecondFloor;

    std::vector<FloorPathEntry> Floors() const override;
    PointFields Points() override;
    PathFields Paths() override;

protected:
    // Base, stairs (walked at the base height), floor and roof: straight, ramps kept.
    std::vector<FloorPathEntry> LowerFloors() const;
};

} // namespace BuildingScripts
