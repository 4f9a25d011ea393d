/*
 * Runs a bonus vehicle as a small state machine, where direction and _canMove together tell
 * whether it drives in, stands at its stop point or drives out. VehicleActive and both paths must
 * be set before the object is enabled, because OnEnable reads them to place the vehicle. Update
 * then moves it along the path for its direction, Arrived takes over at the last stop waypoint,
 * and HideVipBonusVehicle switches to the end path, whose last waypoint deactivates the object.
 * Both paths share _currentIndex, so it returns to 0 at the switch. _canClick decides whether a
 * tap counts.
 */
#include "workers/VipBonusVehicleScript.h"

#include "buildings/BuildingOrderManager.h"
#include "economy/DataManager.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "workers/StepTowards.h"

#include <exception>
#include <stdexcept>

namespace Helpers {

VipBonusVehicleScript* VipBonusVehicleScript::Instance = nullptr;

VipBonusVehicleScript::~VipBonusVehicleScript() {
    // A newer vehicle may have taken the slot in its Awake, so only the current holder clears it.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void VipBonusVehicleScript::Awake() {
    Instance = this;
    _boxCollider = gameObject().GetComponent<engine::BoxCollider>();
}

void VipBonusVehicleScript::VehicleActive(bool isShip) {
    _isShip = isShip;
    // A call can come before Awake, so the collider is looked up here as well.
    if (_boxCollider == nullptr) {
        _boxCollider = gameObject().GetComponent<engine::BoxCollider>();
    }
    if (_boxCollider != nullptr) {
        _boxCollider->size = isShip ? colliderShipScale : colliderTruckScale;
        // Half the height as centre puts the bottom of the box at the object's origin: a truck box
        // 1.7 high gets centre y 0.85, a ship box 2.5 high gets 1.25.
        _boxCollider->center = glm::vec3(0.0f, _boxCollider->size.y * 0.5f, 0.0f);
    }
    if (Ship != nullptr) {
        Ship->SetActive(isShip);
    }
    if (Truck != nullptr) {
        Truck->SetActive(!isShip);
    }
}

void VipBonusVehicleScript::OnEnable() {
    _currentIndex = 0;
    _canClick = true;
    if (pathTowardsStopPoint.empty() || pathTowardsEndPoint.empty()) {
        engine::EngineLog().Info("Exception: Please Added Vip Vehicle Path");
        gameObject().SetActive(false);
        return;
    }
    if (vipBaseObject == nullptr) {
        engine::EngineLog().Info("Exception: Please Vip Base Object");
        gameObject().SetActive(false);
        return;
    }
    // A tween left over from the last visit would go on moving the vehicle after it is put at the
    // first waypoint. That waypoint must not be null.
    engine::KillTweens(transform());
    ShowMarkers(false);
    transform().SetPosition(pathTowardsStopPoint.front()->Position());
    direction = Direction::Coming;
    _canMove = true;
    if (vipShipSplashEffect != nullptr) {
        vipShipSplashEffect->SetActive(_isShip);
    }
    FaceNext(pathTowardsStopPoint);
    if (reportBonusDisplayed) {
        reportBonusDisplayed("VIP");
    }
}

void VipBonusVehicleScript::Update() {
    // HideVipBonusVehicle clears _canClick, so the untapped report is not repeated on the next
    // frame.
    if (_canClick && isBuildingComplete && isBuildingComplete()) {
        if (onLeftUntapped) {
            onLeftUntapped();
        }
        HideVipBonusVehicle();
    }
    if (!_canMove) {
        return;
    }
    // Distance for this frame, from a speed in units per second: 20 at a deltaTime of 0.05 s gives
    // 1 unit.
    const float step = world().time().deltaTime * static_cast<float>(speed);
    switch (direction) {
    case Direction::Coming:
        MoveTowardStopPoint(step);
        break;
    case Direction::Going:
        MoveTowardEndPoint(step);
        break;
    default:
        engine::EngineLog().Error("VipBonusVehicleScript: unknown direction " +
                                  std::to_string(static_cast<int>(direction)));
        // Stopping here keeps the error from being logged again every frame.
        _canMove = false;
        break;
    }
}

void VipBonusVehicleScript::FaceNext(const std::vector<engine::Transform*>& path) {
    const auto i = static_cast<std::size_t>(_currentIndex);
    if (i < path.size() && path[i] != nullptr) {
        engine::DoLookAt(transform(), path[i]->Position(), turnSeconds);
    }
}

void VipBonusVehicleScript::MoveTowardStopPoint(float step) {
    const auto i = static_cast<std::size_t>(_currentIndex);
    if (i >= pathTowardsStopPoint.size()) {
        return;
    }
    // False means the waypoint is not reached yet. On true the index advances, or the last
    // waypoint hands over to Arrived: with three waypoints it runs 0, 1, 2.
    if (!StepTowards(transform(), pathTowardsStopPoint[i]->Position(), step)) {
        return;
    }
    if (i + 1 < pathTowardsStopPoint.size()) {
        ++_currentIndex;
        FaceNext(pathTowardsStopPoint);
        return;
    }
    Arrived();
}

// At the stop point: a truck rises on its platform and then shows its markers; a ship
// stills its wake and waits.
void VipBonusVehicleScript::Arrived() {
    _canMove = false;
    _currentIndex = 0;
    if (_isShip) {
        if (vipShipSplashEffect != nullptr) {
            vipShipSplashEffect->SetActive(false);
        }
        return;
    }
    if (vipEffect != nullptr) {
        vipEffect->SetActive(true);
    }
    engine::Transform& base = vipBaseObject->transform();
    glm::vec3 raised = base.LocalScale();
    raised.y = platformRaisedScale;
    // Both tweens share delay and duration, so platform and truck rise together: 1 s of waiting, 1
    // s for the 0.375 units, and the markers appear 2 s after arrival.
    engine::DoScale(base, raised, riseSeconds).SetDelay(riseDelay).SetEase(engine::Ease::Linear);
    engine::DoMoveAxis(transform(), 1, transform().Position().y + riseHeight, riseSeconds)
        .SetDelay(riseDelay)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] {
            ShowMarkers(true);
            _canClick = true;
        });
}

void VipBonusVehicleScript::OnMouseDown() {
    if (!_canClick || !gameObject().ActiveInHierarchy()) {
        return;
    }
    // An open pop-up rejects the tap before _canClick is cleared, so the player can tap again
    // later. With no callback wired the check is skipped.
    if (isStackEmpty && !isStackEmpty()) {
        return;
    }
    _canClick = false;
    if (showVipBonusPanel) {
        showVipBonusPanel();
    }
}

void VipBonusVehicleScript::HideVipBonusVehicle() {
    _canClick = false;
    ShowMarkers(false);
    if (!gameObject().ActiveInHierarchy()) {
        return;
    }
    if (_isShip) {
        direction = Direction::Going;
        _currentIndex = 0;
        _canMove = true;
        if (vipShipSplashEffect != nullptr) {
            vipShipSplashEffect->SetActive(true);
        }
        return;
    }
    // Still driving in: it turns round where it is.
    if (_canMove) {
        direction = Direction::Going;
        _currentIndex = 0;
        FaceNext(pathTowardsEndPoint);
        return;
    }
    // The rise may still be pending or running, and its tweens would pull against the sink.
    engine::KillTweens(transform());
    engine::Transform& base = vipBaseObject->transform();
    engine::KillTweens(base);
    glm::vec3 lowered = base.LocalScale();
    lowered.y = platformLoweredScale;
    engine::DoScale(base, lowered, sinkSeconds).SetEase(engine::Ease::Linear);
    // The target is the last stop waypoint's own height, not a fixed drop, so a rise cut off
    // halfway still ends at the level the truck arrived on.
    engine::DoMoveAxis(transform(), 1, pathTowardsStopPoint.back()->Position().y, sinkSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] {
            if (vipEffect != nullptr) {
                vipEffect->SetActive(false);
            }
            // _canMove stays false until the sink is done, so the truck does not drive off while
            // still raised.
            direction = Direction::Going;
            _currentIndex = 0;
            _canMove = true;
            FaceNext(pathTowardsEndPoint);
        });
}

void VipBonusVehicleScript::MoveTowardEndPoint(float step) {
    try {
        const auto i = static_cast<std::size_t>(_currentIndex);
        // A missing or null waypoint goes to the handler below, which logs it and stops the
        // vehicle.
        if (i >= pathTowardsEndPoint.size() || pathTowardsEndPoint[i] == nullptr) {
            throw std::out_of_range("no end-path waypoint " + std::to_string(i));
        }
        if (!StepTowards(transform(), pathTowardsEndPoint[i]->Position(), step)) {
            return;
        }
        if (i + 1 < pathTowardsEndPoint.size()) {
            ++_currentIndex;
            FaceNext(pathTowardsEndPoint);
            return;
        }
        gameObject().SetActive(false);
    } catch (const std::exception& e) {
        const auto* order = Managers::BuildingOrderManager::Instance;
        const auto* data = DataManager::Instance;
        // The log shows building 0 when either manager is absent.
        const int building =
            order != nullptr && data != nullptr ? order->getMyBuildingNumber(data->CurrentWorkingIndex()) : 0;
        engine::CrashLog().Error("Exception occurs at MoveTowardEndPoint line 150 building id " +
                                 std::to_string(building) + e.what());
        _canMove = false;
    }
}

void VipBonusVehicleScript::ShowMarkers(bool shown) {
    for (engine::GameObject* marker : conesArrow) {
        if (marker != nullptr) {
            marker->SetActive(shown);
        }
    }
}

} // namespace Helpers
