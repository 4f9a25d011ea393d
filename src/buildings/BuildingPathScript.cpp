/*
 * Turns a landmark's floor table into the walking paths of one unit. The constructor creates a
 * slot for each point and path name in the layout, the slots are filled from outside, and
 * AssignPaths hands the resolved rows to ReferenceManager in floor order under this unit's
 * indices. The layout is held by pointer and must outlive the script.
 */
#include "buildings/BuildingPathScript.h"

#include "buildings/BuildingOrderManager.h"
#include "buildings/ReferenceManager.h"
#include "buildings/landmarks/LandmarkCatalogue.h"

namespace BuildingScripts {

BuildingPathScript::BuildingPathScript() : BuildingPathScript(LandmarkCatalogue::Get().Generic()) {}

BuildingPathScript::BuildingPathScript(const LandmarkLayout& layout) : _layout(&layout) {
    for (const std::string& name : layout.PointNames()) {
        points[name] = nullptr;
    }
    for (const std::string& name : layout.PathNames()) {
        paths[name];
    }
}

std::vector<FloorPathEntry> BuildingPathScript::Floors() const {
    // Static, so a pointer to it outlives this call. An unknown path name yields this empty list,
    // never a null pointer, which lets AssignPaths dereference both paths unchecked.
    static const std::vector<engine::Transform*> none;
    auto point = [this](const std::string& name) {
        auto it = points.find(name);
        return it != points.end() ? it->second : nullptr;
    };
    auto path = [this](const std::string& name) {
        auto it = paths.find(name);
        return it != paths.end() ? &it->second : &none;
    };
    std::vector<FloorPathEntry> out;
    for (const FloorRow& row : _layout->floors) {
        if (!row.path) {
            continue;
        }
        FloorPathEntry e;
        e.exitPoint = point(row.path->exitPoint);
        e.employeePosition = point(row.path->employeePosition);
        e.pathForward = path(row.path->pathTowards);
        e.pathBackward = path(row.path->pathBack);
        // A row with a path must also carry a code, as this is read without a test.
        e.code = *row.code;
        e.fields = &*row.path;
        out.push_back(e);
    }
    return out;
}

void BuildingPathScript::AssignPaths() {
    auto* refs = Managers::ReferenceManager::Instance;
    // In world-map mode paths are registered only if the layout asks for it.
    if (refs == nullptr || (!_layout->pathsOnWorldMap && Managers::BuildingOrderManager::flagIsWorldWindow)) {
        return;
    }
    for (const FloorPathEntry& e : Floors()) {
        const FloorCode& c = e.code;
        // Only the rotating form passes the distance for placing a brick; for other floors that
        // value is not used.
        if (c.isRotate) {
            refs->AddPath(workerGroupIndex, UnitIndex, e.exitPoint, e.employeePosition, *e.pathForward,
                          *e.pathBackward, true, c.distanceToPlaceBrick, c.isBrick, c.isWood, c.isMirror,
                          c.isLastRampActive, c.isAllRampsActive);
        } else {
            refs->AddPath(workerGroupIndex, UnitIndex, e.exitPoint, e.employeePosition, *e.pathForward,
                          *e.pathBackward, c.isBrick, c.isWood, c.isMirror, c.isLastRampActive,
                          c.isAllRampsActive);
        }
    }
}

} // namespace BuildingScripts
