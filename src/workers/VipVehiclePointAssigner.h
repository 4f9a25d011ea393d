#pragma once

#include "engine/Behaviour.h"

#include <vector>

namespace engine {
class Transform;
}

namespace Helpers {

// Where the VIP vehicle drives on this building, authored with the asset. When the
// building is created it hands its paths, its platform's place and its body (truck or
// ship) to the game screen's VIP vehicle.
class VipVehiclePointAssigner : public engine::Behaviour {
public:
    std::vector<engine::Transform*> pathTowardsStopPoint;
    std::vector<engine::Transform*> pathTowardsEndPoint;
    engine::Transform* vipBasePosition = nullptr;
    bool isShip = false;

    void Start() override;
    void AssignPointsToVipVehicle();
};

} // namespace Helpers
