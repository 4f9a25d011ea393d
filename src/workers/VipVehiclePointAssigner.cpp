/*
 * Hands a building's authored route, platform place and body choice to the shared VIP vehicle when
 * the building starts.
 */
#include "workers/VipVehiclePointAssigner.h"

#include "buildings/BuildingOrderManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "workers/VipBonusVehicleScript.h"

#include <exception>
#include <stdexcept>

namespace Helpers {

void VipVehiclePointAssigner::Start() {
    // The world map shows the landmark alone: no vehicle to direct.
    if (!Managers::BuildingOrderManager::flagIsWorldWindow) {
        AssignPointsToVipVehicle();
    }
}

void VipVehiclePointAssigner::AssignPointsToVipVehicle() {
    // Every failure, a missing vehicle included, ends in the one log entry below and does not
    // reach the caller.
    try {
        // The vehicle waits hidden until its first call, before it has ever woken.
        VipBonusVehicleScript* vehicle = VipBonusVehicleScript::Instance != nullptr
                                             ? VipBonusVehicleScript::Instance
                                             : world().FindObjectOfType<VipBonusVehicleScript>(true);
        if (vehicle == nullptr) {
            throw std::runtime_error("no VIP vehicle on the game screen");
        }
        // The vectors are copied but the waypoints are still the building's own transforms. Both
        // paths must arrive before the vehicle is enabled, or its OnEnable hides it again.
        vehicle->pathTowardsStopPoint = pathTowardsStopPoint;
        vehicle->pathTowardsEndPoint = pathTowardsEndPoint;
        if (vehicle->vipBaseObject != nullptr && vipBasePosition != nullptr) {
            engine::Transform& base = vehicle->vipBaseObject->transform();
            base.SetPosition(vipBasePosition->Position());
            base.SetRotation(vipBasePosition->Rotation());
        }
        // Sets the ship flag that the vehicle's OnEnable reads for the splash, so this too comes
        // before enabling.
        vehicle->VehicleActive(isShip);
    } catch (const std::exception& e) {
        engine::CrashLog().Error(std::string("Exception occur at VipVehiclePointAssigner  line 26 ") + e.what());
    }
}

} // namespace Helpers
