/*
 * Describes the walking paths of the six-floor layer and exposes the members behind them by name.
 * LowerFloors gives the four entries that Building4PathScript shares, and Floors adds the upper
 * two. Points and Paths pair each name with the address of its member, so a caller can fill the
 * members that Floors later reads.
 */
#include "buildings/Building3PathScript.h"

namespace BuildingScripts {

std::vector<FloorPathEntry> Building3PathScript::LowerFloors() const {
    return {
        Straight(exitBasePoint, employeeBasePosition, pathTowardsBase, pathTowardsBrickFromBase),
        Straight(exitStairPoint, employeeBasePosition, pathTowardsStairs, pathTowardsBricksFromStairs),
        Straight(exitFloorPoint, employeeFloorPosition, pathTowardsFloor, pathTowardsBricksFromFloor),
        Straight(exitRoofPoint, employeeRoofPosition, pathTowardsRoof, pathTowardsBricksFromRoof),
    };
}

// Entries 0 to 3 come from LowerFloors, 4 is the first floor and 5 the second. The order carries
// meaning, so a new floor belongs at the end.
std::vector<FloorPathEntry> Building3PathScript::Floors() const {
    auto floors = LowerFloors();
    floors.push_back(Straight(exitFirstFloorPoint, employeeFirstFloorPosition, pathTowardsFirstFloor,
                              pathTowardsBricksFromFirstFloor));
    // Only the second floor winds here; the first is still straight.
    floors.push_back(Winding(3.0f, exitSecondFloorPoint, employeeSecondFloorPosition, pathTowardsSecondFloor,
                             pathTowardsBricksFromSecondFloor));
    return floors;
}

// Base class entries come first, then these. The addresses point into this object and are good
// only while it lives.
BuildingPathScript::PointFields Building3PathScript::Points() {
    auto f = BuildingPathScript::Points();
    f.insert(f.end(), {{"exitStairPoint", &exitStairPoint},
                       {"exitFloorPoint", &exitFloorPoint},
                       {"exitFirstFloorPoint", &exitFirstFloorPoint},
                       {"exitSecondFloorPoint", &exitSecondFloorPoint},
                       {"employeeStairPosition", &employeeStairPosition},
                       {"employeeFloorPosition", &employeeFloorPosition},
                       {"employeeFirstFloorPosition", &employeeFirstFloorPosition},
                       {"employeeSecondFloorPosition", &employeeSecondFloorPosition}});
    return f;
}

// Each string equals its member's name, so renaming a member means deciding about its string too.
BuildingPathScript::PathFields Building3PathScript::Paths() {
    auto f = BuildingPathScript::Paths();
    f.insert(f.end(), {{"pathTowardsStairs", &pathTowardsStairs},
                       {"pathTowardsBricksFromStairs", &pathTowardsBricksFromStairs},
                       {"pathTowardsFloor", &pathTowardsFloor},
                       {"pathTowardsBricksFromFloor", &pathTowardsBricksFromFloor},
                       {"pathTowardsFirstFloor", &pathTowardsFirstFloor},
                       {"pathTowardsBricksFromFirstFloor", &pathTowardsBricksFromFirstFloor},
                       {"pathTowardsSecondFloor", &pathTowardsSecondFloor},
                       {"pathTowardsBricksFromSecondFloor", &pathTowardsBricksFromSecondFloor}});
    return f;
}

} // namespace BuildingScripts
