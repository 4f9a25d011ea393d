#pragma once

#include "engine/Behaviour.h"

#include <cstdint>
#include <vector>

namespace engine {
class Routine;
}

namespace Helpers {

class BussScript;
class EmployeeScript;

// The buses of one working group and the workers they bring. With one path the
// group's buses take turns, one at a time; with several paths each bus serves its own
// unit and they all run at once.
class EmployeeGroupScript : public engine::Behaviour {
public:
    std::int32_t workerGroupIndex = 0;
    std::vector<BussScript*> buss;
    std::vector<std::int32_t> newSpawnEmployees;
    std::int32_t _spawnEmployeeCount = 0;
    std::int32_t _listCounter = 0;
    std::int32_t _bussIndex = 0;
    bool _isBussSpawn = false;
    EmployeeScript* _tempEmployee = nullptr;
    float _waitForSeconds = 0.3f;
    bool _isStart = false;
    std::int32_t _employeeToSpawnByEachBuss = 0;
    std::int32_t _count = 0;

    void Init_Employee_CountList();
    void SpawnSinglePathBuss(int employeeToSpawn);
    void SpawnMultiPathBuss(int employeeCounter);
    // Bus `index` has arrived: let its workers off.
    void SpawnEmployee(int index);
    void ShowMultiPathBuss(int index);
    engine::Routine GetEmployeeFromBuss(int numberOfEmployees, int index);
    void GetEmployee(int index);

private:
    bool IsMultiPath() const;
    void ShowBuss(int index);
};

} // namespace Helpers
