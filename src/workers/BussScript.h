#pragma once

#include "workers/RoadVehicle.h"

#include <cstdint>

namespace engine {
class Transform;
}

namespace Helpers {

class EmployeeGroupScript;

// One bus bringing workers to unit `index` of its group: it drives in along its
// coming path, lets its workers off, waits for them and drives out.
class BussScript : public RoadVehicle {
public:
    std::int32_t index = 0;
    engine::Transform* employeeSpawnPoint = nullptr;
    EmployeeGroupScript* employeeGroupScript = nullptr;
    bool _calledAgain = false;

    static constexpr float seatSeconds = 0.3f;

    // Sends the bus; a bus still on its way out comes back for another trip.
    void ShowBuss();

protected:
    void Arrived() override;
    void Departed() override;
};

} // namespace Helpers
