#pragma once

#include "engine/Behaviour.h"

#include <cstdint>
#include <vector>

namespace engine {
class Transform;
}

namespace Helpers {
class EmployeeGroupScript;
class EmployeeList;
class EmployeeScript;
} // namespace Helpers

namespace Managers {

// The crew of one building: created all at once and hidden when the building loads,
// then brought onto the site by the group scripts' buses. Once the building is
// complete and every worker has walked inside, it closes the building.
class EmployeeSpawner : public engine::Behaviour {
public:
    static EmployeeSpawner* Instance;
    EmployeeSpawner();
    ~EmployeeSpawner() override;

    bool isMultiPathBuilding = false;
    bool isMultiGroupBuilding = false;
    std::int32_t MaxEmployeesSpawn = 0;
    engine::Transform* spawnPoint = nullptr;
    Helpers::EmployeeList* employee = nullptr;
    std::vector<Helpers::EmployeeGroupScript*> employeeGroupScript;
    std::vector<Helpers::EmployeeScript*> employeeList;
    std::int32_t employeeCount = 0;
    Helpers::EmployeeScript* _tempEmployee = nullptr;
    std::int32_t _employeeGroupCount = 0;
    bool _isFirstTimeMultiTargetEmployeeSpawned = false;
    bool _foundEmployee = false;

    // Where worker templates come from when the building asset names none.
    static Helpers::EmployeeList* defaultEmployees;

    void SpawnEmployees();
    void SpawnEmployeeBuss(int employeeToSpawn);
    Helpers::EmployeeScript* GetEmployee();
    void UpdateEmployeeBricks();
    void UseGoldenBrick();
    void ShowCoinParticles();
    void HideEmployee();
    void FoundEmployeeInScene();

    void Start() override;
};

} // namespace Managers
