#pragma once

#include "buildings/BuildingAssetLoader.h"

namespace Helpers {

// The crew's component types in a building asset (trucks, buses, worker groups, the
// spawner, the VIP and super-worker points): how each is read, and the check that its
// indexes name groups and units that exist. The scene hands them to the building loader.
class CrewParts {
public:
    static const BuildingScripts::BuildingParts& Parts();
    // Shorthand for BuildingAssetLoader::AddParts(Parts()).
    static void Use() { BuildingScripts::BuildingAssetLoader::AddParts(Parts()); }
};

} // namespace Helpers
