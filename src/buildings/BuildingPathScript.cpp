/*
 * Describes one unit's routes for four floors and registers them with the reference manager.
 * Floors assembles the entries from the script's transforms, and AssignPaths passes them on in the
 * same order; both are virtual, so a derived script can supply other floors and keep the
 * registration.
 */
#include "buildings/BuildingPathScript.h"

#include "buildings/ReferenceManager.h"

namespace BuildingScripts {

// The position in the list is the floor number, so the order must match the floor marks and ramps.
// The last two floors reuse the base route as winding paths with distance 2: the third carries
// wood, the fourth sets the mirror flag and turns both ramp flags off.
std::vector<FloorPathEntry> BuildingPathScript::Floors() const {
    return {
        Straight(exitBasePoint, employeeBasePosition, pathTowardsBase, pathTowardsBrickFromBase),
        Straight(exitRoofPoint, employeeRoofPosition, pathTowardsRoof, pathTowardsBricksFromRoof),
        Carry(Winding(2.0f, exitBasePoint, employeeBasePosition, pathTowardsBase, pathTowardsBrickFromBase),
              false, true, false),
        Ramps(Carry(Winding(2.0f, exitBasePoint, employeeBasePosition, pathTowardsBase,
                            pathTowardsBrickFromBase),
                    false, false, true),
              false, false),
    };
}

BuildingPathScript::PointFields BuildingPathScript::Points() {
    return {{"exitBasePoint", &exitBasePoint},
            {"exitRoofPoint", &exitRoofPoint},
            {"employeeBasePosition", &employeeBasePosition},
            {"employeeRoofPosition", &employeeRoofPosition}};
}

BuildingPathScript::PathFields BuildingPathScript::Paths() {
    return {{"pathTowardsBase", &pathTowardsBase},
            {"pathTowardsRoof", &pathTowardsRoof},
            {"pathTowardsBrickFromBase", &pathTowardsBrickFromBase},
            {"pathTowardsBricksFromRoof", &pathTowardsBricksFromRoof},
            {"pathTowardsInsideBuilding", &pathTowardsInsideBuilding}};
}

void BuildingPathScript::AssignPaths() {
    auto* refs = Managers::ReferenceManager::Instance;
    if (refs == nullptr) {
        return;
    }
    for (const FloorPathEntry& e : Floors()) {
        // Only a winding entry passes its distance on. Both path pointers are dereferenced
        // unchecked, so an override of Floors must set them in each entry.
        if (e.isRotate) {
            refs->AddPath(workerGroupIndex, UnitIndex, e.exitPoint, e.employeePosition, *e.pathForward,
                          *e.pathBackward, true, e.distanceToPlaceBrick, e.isBrick, e.isWood, e.isMirror,
                          e.isLastRampActive, e.isAllRampsActive);
        } else {
            refs->AddPath(workerGroupIndex, UnitIndex, e.exitPoint, e.employeePosition, *e.pathForward,
                          *e.pathBackward, e.isBrick, e.isWood, e.isMirror, e.isLastRampActive,
                          e.isAllRampsActive);
        }
    }
}

} // namespace BuildingScripts
