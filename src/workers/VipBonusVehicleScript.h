#pragma once

#include "engine/Behaviour.h"
#include "workers/Direction.h"

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {
class BoxCollider;
class GameObject;
class Transform;
} // namespace engine

namespace Helpers {

// The VIP vehicle: a truck (or a ship, on a waterside landmark) that the VIP bonus sends
// in. It drives to its stop point, a truck rises on its platform and shows its markers,
// and it waits for a tap, which opens the VIP panel. Sent away, it sinks back, drives to
// its end point and hides. Each building's VIP points give it its paths and its body.
class VipBonusVehicleScript : public engine::Behaviour {
public:
    // The one on the game screen.
    static VipBonusVehicleScript* Instance;

    static constexpr float platformRaisedScale = 0.02f;
    static constexpr float platformLoweredScale = 0.0006f;
    static constexpr float riseHeight = 0.375f;
    static constexpr float riseDelay = 1.0f;
    static constexpr float riseSeconds = 1.0f;
    static constexpr float sinkSeconds = 0.75f;
    static constexpr float turnSeconds = 0.1f;

    Direction direction = Direction::Coming;
    std::vector<engine::Transform*> pathTowardsStopPoint;
    std::vector<engine::Transform*> pathTowardsEndPoint;
    std::int32_t _currentIndex = 0;
    bool _canMove = true;
    std::int32_t speed = 20;
    engine::GameObject* vipBaseObject = nullptr;
    engine::GameObject* vipEffect = nullptr;
    engine::GameObject* vipShipSplashEffect = nullptr;
    engine::GameObject* Truck = nullptr;
    engine::GameObject* Ship = nullptr;
    bool _canClick = false;
    std::vector<engine::GameObject*> conesArrow;
    glm::vec3 colliderTruckScale{1.0f, 1.7f, 3.7f};
    glm::vec3 colliderShipScale{2.0f, 2.5f, 7.0f};
    engine::BoxCollider* _boxCollider = nullptr;

    // What the vehicle asks of the screen above it, wired by the scene: whether the
    // landmark is finished, whether the pop-up slot is free, opening the VIP panel, the
    // analytics report of a shown bonus, and a vehicle that left without being tapped.
    std::function<bool()> isBuildingComplete;
    std::function<bool()> isStackEmpty;
    std::function<void()> showVipBonusPanel;
    std::function<void(const std::string&)> reportBonusDisplayed;
    std::function<void()> onLeftUntapped;

    VipBonusVehicleScript() = default;
    VipBonusVehicleScript(const VipBonusVehicleScript&) = delete;
    ~VipBonusVehicleScript() override;

    // Chooses the body and its tap box.
    void VehicleActive(bool isShip);
    // Sends the vehicle away (reward taken, or the panel cancelled).
    void HideVipBonusVehicle();

    bool IsShip() const { return _isShip; }
    // Stopped at its stop point (a truck: and risen on its platform).
    bool IsWaiting() const { return !_canMove && direction == Direction::Coming; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnMouseDown() override;

private:
    void MoveTowardStopPoint(float step);
    void MoveTowardEndPoint(float step);
    void Arrived();
    void ShowMarkers(bool shown);
    void FaceNext(const std::vector<engine::Transform*>& path);

    bool _isShip = false;
};

} // namespace Helpers
