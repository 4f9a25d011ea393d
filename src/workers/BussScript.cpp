#include "workers/BussScript.h"

#include "engine/GameObject.h"
#include "workers/EmployeeGroupScript.h"

namespace Helpers {

void BussScript::ShowBuss() {
    if (gameObject().ActiveSelf() && (direction == Direction::Going || _reachToTarget)) {
        // Called while it unloads or drives away: without a second trip the workers
        // it was called for would never arrive.
        _calledAgain = true;
        return;
    }
    // Activating a hidden bus starts a trip through OnEnable. A bus still driving in just carries
    // on, and the group's count is read when it arrives.
    gameObject().SetActive(true);
}

void BussScript::Arrived() {
    if (employeeGroupScript != nullptr) {
        employeeGroupScript->SpawnEmployee(index);
    }
    // Read now, after the unloading began: one seat time per worker and one more.
    const int seats = employeeGroupScript != nullptr ? employeeGroupScript->_spawnEmployeeCount : 0;
    Invoke("GotoEndPoint", static_cast<float>(seats + 1) * seatSeconds, [this] { GotoEndPoint(); });
}

void BussScript::Departed() {
    if (_calledAgain) {
        _calledAgain = false;
        Restart();
        return;
    }
    gameObject().SetActive(false);
}

} // namespace Helpers
