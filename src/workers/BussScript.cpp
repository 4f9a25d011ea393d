#include "workers/BussScript.h"

#include "buildings/WorkSite.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "workers/EmployeeGroupScript.h"
#include "workers/StepTowards.h"

#include <string>

namespace Helpers {

void BussScript::ShowBuss() {
    if (gameObject().ActiveSelf() && (direction == Direction::Going || _reachToTarget)) {
        // Called while it unloads or drives away: without a second trip the workers
        // it was called for would never arrive.
        _calledAgain = true;
        return;
    }
    gameObject().SetActive(true);
}

void BussScript::OnEnable() {
    Restart();
}

void BussScript::Restart() {
    _pathIndex = 0;
    const auto* gm = Managers::WorkSite::Current;
    _boostFactor = gm != nullptr && gm->IsBoostEnable ? 2 : 1;
    direction = Direction::Coming;
    _reachToTarget = false;
    if (!comingPath.empty() && comingPath.front() != nullptr) {
        transform().SetPosition(comingPath.front()->Position());
        TurnTo(comingPath.front());
    }
}

void BussScript::TurnTo(const engine::Transform* waypoint) {
    if (waypoint == nullptr) {
        return;
    }
    glm::vec3 level = waypoint->Position();
    level.y = transform().Position().y;
    if (glm::length(level - transform().Position()) < 1e-4f) {
        return; // already there: no direction to face
    }
    engine::DoLookAt(transform(), level, turnSeconds);
}

const std::vector<engine::Transform*>* BussScript::CurrentPath() const {
    switch (direction) {
    case Direction::Coming:
        return &comingPath;
    case Direction::Going:
        return &goingPath;
    }
    return nullptr;
}

void BussScript::Update() {
    if (_reachToTarget) {
        return;
    }
    const std::vector<engine::Transform*>* path = CurrentPath();
    if (path == nullptr) {
        engine::CrashLog().Error("Exception occur at BussScript direction " +
                                 std::to_string(static_cast<int>(direction)) + " is out of range");
        return;
    }
    if (_pathIndex < 0 || _pathIndex >= static_cast<int>(path->size())) {
        if (direction == Direction::Coming) {
            Arrived(); // no road in: the bus is already at the unloading point
        } else if (_calledAgain) {
            _calledAgain = false;
            Restart();
        } else {
            gameObject().SetActive(false);
        }
        return;
    }
    const float step = world().time().deltaTime * movingSpeed * static_cast<float>(_boostFactor);
    if (!StepTowards(transform(), (*path)[static_cast<std::size_t>(_pathIndex)]->Position(), step)) {
        return;
    }
    if (_pathIndex + 1 < static_cast<int>(path->size())) {
        ++_pathIndex;
        TurnTo((*path)[static_cast<std::size_t>(_pathIndex)]);
        return;
    }
    if (direction == Direction::Coming) {
        Arrived();
        return;
    }
    if (!comingPath.empty() && comingPath.front() != nullptr) {
        transform().SetPosition(comingPath.front()->Position());
    }
    if (_calledAgain) {
        _calledAgain = false;
        Restart();
        return;
    }
    gameObject().SetActive(false);
}

void BussScript::Arrived() {
    _reachToTarget = true;
    if (employeeGroupScript != nullptr) {
        employeeGroupScript->SpawnEmployee(index);
    }
    // Read now, after the unloading began: one seat time per worker and one more.
    const int seats = employeeGroupScript != nullptr ? employeeGroupScript->_spawnEmployeeCount : 0;
    Invoke("GotoEndPoint", static_cast<float>(seats + 1) * seatSeconds, [this] { GotoEndPoint(); });
}

void BussScript::GotoEndPoint() {
    _pathIndex = 0;
    direction = Direction::Going;
    _reachToTarget = false;
}

} // namespace Helpers
