#pragma once

#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {
class Transform;
}

namespace Helpers {
class EmployeeGroupScript;
class EmployeeScript;
} // namespace Helpers

namespace Managers {

// The crew of one building. Its spawning comes with the crew code; the building asset
// authors where workers appear and which group scripts feed which groups.
class EmployeeSpawner : public engine::Behaviour {
public:
    static EmployeeSpawner* Instance;
    EmployeeSpawner();
    ~EmployeeSpawner() override;

    bool isMultiPathBuilding = false;
    bool isMultiGroupBuilding = false;
    std::int32_t MaxEmployeesSpawn = 0;
    engine::Transform* spawnPoint = nullptr;
    std::vector<Helpers::EmployeeGroupScript*> employeeGroupScript;
    std::vector<Helpers::EmployeeScript*> employeeList;
    std::int32_t employeeCount = 0;
    std::int32_t _employeeGroupCount = 0;
    bool _isFirstTimeMultiTargetEmployeeSpawned = false;
    bool _foundEmployee = false;

    // Every created worker refreshes the brick it carries on its next trip.
    void UpdateEmployeeBricks();
};

} // namespace Managers
