#include "buildings/TempObjects.h"

#include "engine/GameObject.h"
#include "buildings/PileVehicle.h"

namespace Helpers {

void TempObjects::AssignVehicle() {
    Vehicle = brickVehicle != nullptr ? brickVehicle->GetComponent<PileVehicle>() : nullptr;
}

} // namespace Helpers
