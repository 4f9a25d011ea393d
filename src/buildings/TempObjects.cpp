/*
 * Stores the truck's VehicleScript in `Vehicle`, or null when `brickVehicle` is not set.
 */
#include "buildings/TempObjects.h"

#include "engine/GameObject.h"
#include "workers/VehicleScript.h"

namespace Helpers {

void TempObjects::AssignVehicle() {
    Vehicle = brickVehicle != nullptr ? brickVehicle->GetComponent<VehicleScript>() : nullptr;
}

} // namespace Helpers
