/*
 * Asks the factory, once at start, for a group's super workers and hands it the authored paths.
 * Nothing is spawned in the world window, while the manager or factory is absent, or for an index
 * outside the group list.
 */
#include "workers/AssignSuperEmployeePoints.h"

#include "buildings/BuildingManagerScript.h"
#include "buildings/BuildingOrderManager.h"
#include "workers/SuperEmployeeFactory.h"

namespace Helpers {

SuperEmployeeFactory* SuperEmployeeFactory::Instance = nullptr;

void AssignSuperEmployeePoints::Start() {
    if (Managers::BuildingOrderManager::flagIsWorldWindow) {
        return;
    }
    auto* manager = BuildingScripts::BuildingManagerScript::Instance;
    auto* factory = SuperEmployeeFactory::Instance;
    if (manager == nullptr || factory == nullptr || workerGroupIndex < 0 ||
        workerGroupIndex >= static_cast<int>(manager->workerGroup.size())) {
        return;
    }
    // The group's units set the number, not the count of authored paths.
    const auto units = static_cast<int>(
        manager->workerGroup[static_cast<std::size_t>(workerGroupIndex)].buildingUnits.size());
    factory->SpawnSuperEmployee(units, superEmployeePath, workerGroupIndex);
}

} // namespace Helpers
