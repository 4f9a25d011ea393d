#pragma once

#include "buildings/PileVehicle.h"
#include "engine/Behaviour.h"
#include "engine/Material.h"
#include "workers/Direction.h"

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
class MeshRenderer;
class Transform;
} // namespace engine

namespace Helpers {

// The brick truck of one pile: drives in when the pile runs low and refills it.
class VehicleScript : public engine::Behaviour, public PileVehicle {
public:
    std::int32_t groupIndex = 0;
    engine::GameObject* bricks = nullptr;
    std::vector<engine::MeshRenderer*> brickList;
    std::vector<engine::MeshRenderer*> _particleBricks;
    std::vector<engine::Transform*> targetTransform;
    float movingSpeed = 10.0f;
    bool _reachToTarget = false;
    Direction direction = Direction::Coming;
    std::vector<engine::Transform*> comingPath;
    std::vector<engine::Transform*> goingPath;
    std::int32_t _pathIndex = 0;
    std::int32_t _boostFactor = 2;

    // The bricks on the truck take the new brick look.
    void UpdateBrick(const engine::Material& material) override;
};

} // namespace Helpers
