#pragma once

#include "buildings/PileVehicle.h"
#include "engine/Material.h"
#include "workers/RoadVehicle.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
class MeshRenderer;
class Transform;
} // namespace engine

namespace Helpers {

// The brick truck of one pile: shown when the pile runs low, it drives in, unloads
// its bricks onto the pile one after another, refills the pile and drives off.
class VehicleScript : public engine::Cloneable<VehicleScript, RoadVehicle>, public PileVehicle {
public:
    std::int32_t groupIndex = 0;
    engine::GameObject* bricks = nullptr;
    std::vector<engine::MeshRenderer*> brickList;
    std::vector<engine::MeshRenderer*> _particleBricks;
    std::vector<engine::Transform*> targetTransform;

    static constexpr float flightSeconds = 0.2f;
    static constexpr float brickGapSeconds = 0.05f;
    static constexpr float regrowSeconds = 0.5f;

    // The bricks on the truck and their flying copies take the new brick look.
    void UpdateBrick(const engine::Material& material) override;
    // Unloading in progress (between arrival and the refill).
    bool Unloading() const { return _unloading; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    // A copy drives the same roads with its own load.
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void Arrived() override;
    void Departed() override;

private:
    void ThrowBrick(std::size_t i);
    void Refill();
    static glm::vec3 LoadScale();

    bool _unloading = false;
    std::size_t _unloadIndex = 0;
    float _unloadWait = 0.0f;
};

} // namespace Helpers
