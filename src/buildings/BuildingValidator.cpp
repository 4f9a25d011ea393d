#include "buildings/BuildingValidator.h"

#include "buildings/BuildingBricksScript.h"
#include "buildings/BuildingManagerScript.h"
#include "buildings/BuildingPathScript.h"
#include "buildings/BuildingRamps.h"
#include "buildings/BuildingUnitScript.h"
#include "engine/GameObject.h"

namespace BuildingScripts {

namespace {

std::string CheckUnit(BuildingPathScript& paths, const BuildingUnitScript& unit, std::size_t floors) {
    const std::string where = paths.gameObject().Path() + ": " + "BuildingPathScript";
    auto entries = paths.Floors();
    if (entries.size() != floors) {
        return where + ": registers " + std::to_string(entries.size()) + " floor paths but the group has " +
               std::to_string(floors) + " floors";
    }
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const FloorPathEntry& e = entries[k];
        const std::string floor = " (floor " + std::to_string(k) + ")";
        if (e.exitPoint == nullptr || e.employeePosition == nullptr) {
            return where + floor + ": exit point or worker position missing";
        }
        if (e.pathForward->empty()) {
            return where + "." + e.fields->pathTowards + floor + ": the path towards the floor is empty";
        }
        if (static_cast<int>(e.pathBackward->size()) <= unit.targetIndexForEmployee) {
            return where + "." + e.fields->pathBack + floor + ": a queue path needs more than " +
                   std::to_string(unit.targetIndexForEmployee) +
                   " waypoints (targetIndexForEmployee), it has " + std::to_string(e.pathBackward->size());
        }
        if (!e.code.isBrick && !e.code.isWood && !e.code.isMirror) {
            return where + floor + ": carries nothing";
        }
    }
    if (paths.pathTowardsInsideBuilding.empty()) {
        return where + ".pathTowardsInsideBuilding: empty";
    }
    return {};
}

} // namespace

std::string BuildingValidator::Validate(engine::GameObject& root) {
    auto* manager = root.GetComponentInChildren<BuildingManagerScript>(true);
    if (manager == nullptr) {
        return root.Path() + ": no BuildingManagerScript";
    }
    const std::string where = manager->gameObject().Path() + ": BuildingManagerScript.workerGroup";
    for (std::size_t g = 0; g < manager->workerGroup.size(); ++g) {
        auto& group = manager->workerGroup[g];
        const std::string at = where + "[" + std::to_string(g) + "]";
        const std::size_t units = group.buildingBricks.size();
        if (units == 0 || group.buildingPaths.size() != units || group.buildingUnits.size() != units ||
            group.tempObjects.size() != units) {
            return at +
                   ": buildingBricks, buildingPaths, buildingUnits and tempObjects disagree in length (" +
                   std::to_string(units) + ", " + std::to_string(group.buildingPaths.size()) + ", " +
                   std::to_string(group.buildingUnits.size()) + ", " +
                   std::to_string(group.tempObjects.size()) + ")";
        }
        if (group.buildingObjects == nullptr) {
            return at + ".buildingObjects: missing";
        }
        std::size_t marks = 0;
        for (auto* bricks : group.buildingBricks) {
            marks += static_cast<std::size_t>(bricks->FloorMarkCount());
        }
        auto ramps = group.buildingObjects->Ramps();
        if (ramps.size() != marks) {
            return at + ": the bricks mark " + std::to_string(marks) + " floors but " +
                   group.buildingObjects->gameObject().Path() + " has " + std::to_string(ramps.size()) +
                   " ramps";
        }
        for (std::size_t k = 0; k < ramps.size(); ++k) {
            if (ramps[k] == nullptr) {
                return group.buildingObjects->gameObject().Path() + ": ramp of floor " + std::to_string(k) +
                       " missing";
            }
        }
        for (std::size_t u = 0; u < units; ++u) {
            std::string problem = CheckUnit(*group.buildingPaths[u], *group.buildingUnits[u], marks);
            if (!problem.empty()) {
                return problem;
            }
        }
    }
    return {};
}

} // namespace BuildingScripts
