#pragma once

#include "engine/Behaviour.h"

#include <vector>

namespace engine {
class Transform;
}

namespace Helpers {

// Where the VIP vehicle drives on this building, authored with the asset.
class VipVehiclePointAssigner : public engine::Behaviour {
public:
    std::vector<engine::Transform*> pathTowardsStopPoint;
    std::vector<engine::Transform*> pathTowardsEndPoint;
    engine::Transform* vipBasePosition = nullptr;
    bool isShip = false;
};

} // namespace Helpers
