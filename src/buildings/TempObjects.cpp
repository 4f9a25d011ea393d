/*
 * Stores the truck behaviour found on `brickVehicle`, or clears `Vehicle` when there is none.
 */
#include "buildings/TempObjects.h"

#include "buildings/PileVehicle.h"
#include "engine/GameObject.h"

namespace Helpers {

void TempObjects::AssignVehicle() {
    Vehicle = brickVehicle != nullptr ? brickVehicle->GetComponent<PileVehicle>() : nullptr;
}

} // namespace Helpers
