/*
 * Moves a vehicle along two waypoint lists, one leg at a time, with Update as a small state
 * machine. Restart puts it on the coming path; at the end of that leg Update stops moving it and
 * calls Arrived. The subclass then has to call GotoEndPoint to start the going leg, after which
 * the vehicle is put back at its start and Departed is called.
 */
#include "workers/RoadVehicle.h"

#include "buildings/WorkSite.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "workers/StepTowards.h"

#include <string>

namespace Helpers {

void RoadVehicle::OnEnable() {
    Restart();
}

void RoadVehicle::Restart() {
    _pathIndex = 0;
    const auto* gm = Managers::WorkSite::Current;
    // Read once per trip: a booster that starts or ends on the way does not change the speed until
    // the next Restart.
    _boostFactor = gm != nullptr && gm->IsBoostEnable ? 2 : 1;
    direction = Direction::Coming;
    _reachToTarget = false;
    if (!comingPath.empty() && comingPath.front() != nullptr) {
        transform().SetPosition(comingPath.front()->Position());
        TurnTo(comingPath.front());
    }
}

void RoadVehicle::GotoEndPoint() {
    _pathIndex = 0;
    direction = Direction::Going;
    _reachToTarget = false;
}

void RoadVehicle::Departed() {
    gameObject().SetActive(false);
}

void RoadVehicle::TurnTo(const engine::Transform* waypoint) {
    if (waypoint == nullptr) {
        return;
    }
    // The target is raised or lowered to the vehicle's own height, so that it turns without
    // tipping on a slope.
    glm::vec3 level = waypoint->Position();
    level.y = transform().Position().y;
    if (glm::length(level - transform().Position()) < 1e-4f) {
        return; // already there: no direction to face
    }
    engine::DoLookAt(transform(), level, turnSeconds);
}

const std::vector<engine::Transform*>* RoadVehicle::CurrentPath() const {
    switch (direction) {
    case Direction::Coming:
        return &comingPath;
    case Direction::Going:
        return &goingPath;
    }
    return nullptr;
}

void RoadVehicle::Update() {
    if (_reachToTarget) {
        return;
    }
    const std::vector<engine::Transform*>* path = CurrentPath();
    if (path == nullptr) {
        engine::CrashLog().Error("Exception occur at " + gameObject().Name() + " direction " +
                                 std::to_string(static_cast<int>(direction)) + " is out of range");
        return;
    }
    // An empty path and a null waypoint both count as the end of the leg, so a null in the middle
    // of a list cuts the leg short there.
    const bool offPath = _pathIndex < 0 || _pathIndex >= static_cast<int>(path->size()) ||
                         (*path)[static_cast<std::size_t>(_pathIndex)] == nullptr;
    if (!offPath) {
        // At speed 10 with a boost factor of 2, a frame of 0.02 s moves it by at most 0.4 units.
        const float step = world().time().deltaTime * movingSpeed * static_cast<float>(_boostFactor);
        if (!StepTowards(transform(), (*path)[static_cast<std::size_t>(_pathIndex)]->Position(), step)) {
            return;
        }
        if (_pathIndex + 1 < static_cast<int>(path->size())) {
            ++_pathIndex;
            TurnTo((*path)[static_cast<std::size_t>(_pathIndex)]);
            return;
        }
    }
    // At the end of the path, or without one (a stop with no road in or out).
    if (direction == Direction::Coming) {
        // Set before Arrived because an override may call GotoEndPoint straight away, which clears
        // the flag; set afterwards, it would leave the vehicle standing at the stop.
        _reachToTarget = true;
        Arrived();
        return;
    }
    if (!comingPath.empty() && comingPath.front() != nullptr) {
        transform().SetPosition(comingPath.front()->Position());
    }
    Departed();
}

} // namespace Helpers
