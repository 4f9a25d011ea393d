/*
 * Compares the parts of a building with each other and returns the first disagreement as text.
 * Validate takes the worker groups in order, settling the list lengths before it indexes them and
 * the floor count before CheckUnit measures each unit's paths against it. CheckIndexes runs once
 * all groups have passed and looks at the ramps and queues found under the root. An empty string
 * means that a stage found nothing, so a caller passes on whatever is not empty.
 */
#include "buildings/BuildingValidator.h"

#include "buildings/BuildingBricksScript.h"
#include "buildings/BuildingManagerScript.h"
#include "buildings/BuildingPathScript.h"
#include "buildings/BuildingRamps.h"
#include "buildings/BuildingUnitScript.h"
#include "engine/GameObject.h"

#include <cmath>

namespace BuildingScripts {

namespace {

// `floors` is the group's total of brick marks, so a unit needs a path to every floor of the
// group, even to those marked by another unit's bricks.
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
        // The entry waypoint is used as an index, so the path must be longer than its value. With
        // the default of 10, a path of 11 waypoints passes and one of 10 fails, because waypoint
        // 10 is the eleventh.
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

// A short name for the public static member, so that CheckIndexes can call it like a free
// function.
constexpr auto OutOfRange = &BuildingValidator::OutOfRange;

// Every index names something that exists and every factor can count down: a worker group
// index out of range used to write outside the group list, a unit index or a factor of 0
// let the building load and never place a brick.
std::string CheckIndexes(engine::GameObject& root, const BuildingManagerScript& manager) {
    const std::size_t groups = manager.workerGroup.size();
    // The sign is tested before the cast, which would turn -1 into a huge unsigned number.
    auto group = [&](int index) { return index >= 0 && static_cast<std::size_t>(index) < groups; };
    for (auto* ramps : root.GetComponentsInChildren<BuildingRamps>(true)) {
        // RampGroup is tested rather than the raw field, since a layout with rampsOfGroupZero
        // sends its ramps to group 0 whatever workerGroupIndex holds.
        if (!group(ramps->RampGroup())) {
            return OutOfRange(ramps->gameObject(), "BuildingRamps.workerGroupIndex", ramps->RampGroup(), groups,
                              "worker group");
        }
    }
    for (auto* unit : root.GetComponentsInChildren<BuildingUnitScript>(true)) {
        for (const auto& [field, value] : {std::pair{"waitingFactor", unit->waitingFactor},
                                           std::pair{"timeToComplete", unit->timeToComplete}}) {
            // A NaN fails every comparison and would slip through the range tests, hence isfinite.
            // A waitingFactor of 0 would make BuildingUnitScript::Update subtract nothing, so the
            // first countdown would never end.
            if (!std::isfinite(value) || value <= 0.0f || value > 1e6f) {
                return unit->gameObject().Path() + ": BuildingUnitScript." + field + ": " + std::to_string(value) +
                       " must be a number above 0";
            }
        }
    }
    return {};
}

} // namespace

std::string BuildingValidator::OutOfRange(const engine::GameObject& o, const std::string& field, int value,
                                          std::size_t count, const std::string& what) {
    return o.Path() + ": " + field + ": " + std::to_string(value) + " is not a " + what + " (there are " +
           std::to_string(count) + ")";
}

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
        // Equal lengths let the unit loop below use one index for both paths and queues. A group
        // without units is refused too, although its four lengths agree at 0.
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
        // Marks add up over all bricks scripts of the group: scripts that mark 2, 3 and 1 floors
        // give 6, and the group then needs 6 ramps and 6 floor paths in each unit.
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
        // Matching counts do not prove that the ramps exist, because a null entry is counted as
        // well.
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
    return CheckIndexes(root, *manager);
}

} // namespace BuildingScripts
