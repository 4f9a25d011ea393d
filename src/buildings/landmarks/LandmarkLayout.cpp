/*
 * Collects the field names that a landmark's floor table mentions, one kind per method. Each
 * method walks the floors in order and passes names through AddOnce, so the first mention fixes a
 * name's position.
 */
#include "buildings/landmarks/LandmarkLayout.h"

#include <algorithm>

namespace BuildingScripts {

namespace {

// Skips empty names, which is how a floor without walls adds nothing. The linear search keeps
// table order, which a set would lose.
void AddOnce(std::vector<std::string>& names, const std::string& name) {
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) {
        names.push_back(name);
    }
}

} // namespace

std::vector<std::string> LandmarkLayout::ListNames() const {
    std::vector<std::string> names;
    for (const FloorRow& row : floors) {
        AddOnce(names, row.list);
        AddOnce(names, row.walls);
    }
    for (const std::string& name : unregistered) {
        AddOnce(names, name);
    }
    return names;
}

std::vector<std::string> LandmarkLayout::RampNames() const {
    std::vector<std::string> names;
    for (const FloorRow& row : floors) {
        if (row.ramp) {
            AddOnce(names, *row.ramp);
        }
    }
    return names;
}

// Exit point and worker position alternate floor by floor; a point shared by two floors keeps its
// first place.
std::vector<std::string> LandmarkLayout::PointNames() const {
    std::vector<std::string> names;
    for (const FloorRow& row : floors) {
        if (row.path) {
            AddOnce(names, row.path->exitPoint);
            AddOnce(names, row.path->employeePosition);
        }
    }
    return names;
}

std::vector<std::string> LandmarkLayout::PathNames() const {
    std::vector<std::string> names;
    for (const FloorRow& row : floors) {
        if (row.path) {
            AddOnce(names, row.path->pathTowards);
            AddOnce(names, row.path->pathBack);
        }
    }
    return names;
}

} // namespace BuildingScripts
