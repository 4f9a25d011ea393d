#pragma once

#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"

namespace Helpers {

class BussScript;

// The buses of one working group. Its spawning comes with the crew code; the
// building asset authors `workerGroupIndex` and `buss`.
class EmployeeGroupScript : public engine::Behaviour {
public:
    std::int32_t workerGroupIndex = 0;
    std::vector<BussScript*> buss;
    std::vector<std::int32_t> newSpawnEmployees;
    std::int32_t _spawnEmployeeCount = 0;
    std::int32_t _listCounter = 0;
    std::int32_t _bussIndex = 0;
    bool _isBussSpawn = false;
    float _waitForSeconds = 0.3f;
    bool _isStart = false;
    std::int32_t _employeeToSpawnByEachBuss = 0;
    std::int32_t _count = 0;
};

} // namespace Helpers
