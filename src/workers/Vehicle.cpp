/*
 * Sends a scenery object along a fixed list of points with a single path tween. Awake turns the
 * authored points into positions and picks the path kind, and each OnEnable then starts a trip
 * through Drive, so Awake has to come first.
 */
#include "workers/Vehicle.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/Tweens.h"

#include <string>

bool Vehicle::TakeMovementType() {
    switch (_movementType) {
    case MovementType::Linear:
        _pathType = engine::PathType::Linear;
        return true;
    case MovementType::CatmullRom:
        _pathType = engine::PathType::CatmullRom;
        return true;
    }
    engine::CrashLog().Error("Exception occur at Vehicle movement type " +
                             std::to_string(static_cast<int>(_movementType)) + " is out of range on " +
                             gameObject().Name());
    return false;
}

// Positions are copied once, so points moved later do not change the route; null points are left
// out.
void Vehicle::Awake() {
    TakeMovementType();
    path.clear();
    path.reserve(pathTrans.size());
    for (const engine::Transform* p : pathTrans) {
        if (p != nullptr) {
            path.push_back(p->Position());
        }
    }
}

void Vehicle::Drive(float seconds, bool hideAtEnd) {
    if (path.empty()) {
        return;
    }
    // A trip cut off by hiding may still have its tween, which would compete with the new one.
    engine::KillTweens(transform(), false);
    if (startPoint != nullptr) {
        transform().SetPosition(startPoint->Position());
    }
    auto& trip = engine::DoPath(transform(), path, seconds, _pathType, samplesPerSegment, true)
                     .SetEase(engine::Ease::Linear);
    if (hideAtEnd) {
        trip.OnComplete([this] { gameObject().SetActive(false); });
    }
}

void Vehicle::OnEnable() {
    Drive(_vehicleSpeed, true);
}

void heliCaptor::Awake() {
    Vehicle::Awake();
    // Must follow the base call, which sets the path kind from the movement type and would
    // overwrite this.
    _pathType = engine::PathType::CatmullRom;
}

void heliCaptor::OnEnable() {
    Drive(flightSeconds, false);
}
