#pragma once

#include "engine/Behaviour.h"
#include "workers/Direction.h"

#include <cstdint>
#include <vector>

namespace engine {
class Transform;
}

namespace Helpers {

class EmployeeGroupScript;

// One bus bringing workers to unit `index` of its group: it drives in along its
// coming path, lets its workers off, waits for them and drives out.
class BussScript : public engine::Behaviour {
public:
    std::int32_t index = 0;
    engine::Transform* employeeSpawnPoint = nullptr;
    EmployeeGroupScript* employeeGroupScript = nullptr;
    float movingSpeed = 10.0f;
    bool _reachToTarget = false;
    Direction direction = Direction::Coming;
    std::vector<engine::Transform*> comingPath;
    std::vector<engine::Transform*> goingPath;
    std::int32_t _pathIndex = 0;
    std::int32_t _boostFactor = 2;
    bool _calledAgain = false;

    static constexpr float turnSeconds = 0.1f;
    static constexpr float seatSeconds = 0.3f;

    // Sends the bus; a bus still on its way out comes back for another trip.
    void ShowBuss();
    void GotoEndPoint();

    void OnEnable() override;
    void Update() override;

private:
    void Restart();
    const std::vector<engine::Transform*>* CurrentPath() const;
    void Arrived();
    void TurnTo(const engine::Transform* waypoint);
};

} // namespace Helpers
