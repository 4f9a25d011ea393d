/*
 * Brings bought workers to the site by bus and lets them off one at a time. An order sets a head
 * count and shows a bus; when a bus arrives, SpawnEmployee starts a routine that takes workers
 * from the spawner, sets them down at the bus and adds them to their unit. On a single path one
 * bus is out at a time and later orders gather in a shared count, while with several paths each
 * bus has its own count in newSpawnEmployees, indexed like buss.
 */
#include "workers/EmployeeGroupScript.h"

#include "buildings/BuildingManagerScript.h"
#include "buildings/ReferenceManager.h"
#include "buildings/WorkSite.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "workers/BussScript.h"
#include "workers/EmployeeScript.h"
#include "workers/EmployeeSpawner.h"

#include <algorithm>
#include <string>

namespace Helpers {

bool EmployeeGroupScript::IsMultiPath() const {
    const auto* spawner = Managers::EmployeeSpawner::Instance;
    return spawner != nullptr && spawner->isMultiPathBuilding;
}

void EmployeeGroupScript::ShowBuss(int index) {
    if (index >= 0 && index < static_cast<int>(buss.size()) &&
        buss[static_cast<std::size_t>(index)] != nullptr) {
        buss[static_cast<std::size_t>(index)]->ShowBuss();
    }
}

void EmployeeGroupScript::Init_Employee_CountList() {
    newSpawnEmployees.assign(buss.size(), 0);
}

void EmployeeGroupScript::SpawnSinglePathBuss(int employeeToSpawn) {
    // While a bus is out, an order only raises the count. GetEmployeeFromBuss compares that count
    // with the load it was started with and sends the difference on the next bus.
    if (_isBussSpawn) {
        _spawnEmployeeCount += employeeToSpawn;
        engine::EngineLog().Info("_spawnEmployeeCount  " + std::to_string(_spawnEmployeeCount));
        return;
    }
    _spawnEmployeeCount = employeeToSpawn;
    _isBussSpawn = true;
    engine::EngineLog().Info("_spawnEmployeeCount  " + std::to_string(_spawnEmployeeCount));
    ShowBuss(_bussIndex);
}

void EmployeeGroupScript::SpawnMultiPathBuss(int employeeCounter) {
    if (buss.empty()) {
        return;
    }
    // A bus's index is used in both lists, so they must match in length.
    if (newSpawnEmployees.size() != buss.size()) {
        Init_Employee_CountList();
    }
    const int buses = static_cast<int>(buss.size());
    if (!_isStart) {
        // The first crew is shared out evenly; what does not divide stays at home.
        _isStart = true;
        // Integer division: 10 workers on 3 buses give 3 each.
        _employeeToSpawnByEachBuss = employeeCounter / buses;
        _spawnEmployeeCount = _employeeToSpawnByEachBuss;
        for (auto& waiting : newSpawnEmployees) {
            waiting = _employeeToSpawnByEachBuss;
        }
        for (int i = 0; i < buses; ++i) {
            ShowBuss(i);
        }
        return;
    }
    // Later orders go whole to one bus, in turn: with 3 buses _listCounter runs 0, 1, 2, 0.
    ShowBuss(_listCounter);
    newSpawnEmployees[static_cast<std::size_t>(_listCounter)] += employeeCounter;
    _listCounter = (_listCounter + 1) % buses;
    _spawnEmployeeCount = newSpawnEmployees[static_cast<std::size_t>(_listCounter)];
}

void EmployeeGroupScript::SpawnEmployee(int index) {
    if (IsMultiPath()) {
        ShowMultiPathBuss(index);
        return;
    }
    // The count is passed by value, so an order placed during unloading raises the field but not
    // this bus's load.
    StartCoroutine(GetEmployeeFromBuss(_spawnEmployeeCount, index));
}

void EmployeeGroupScript::ShowMultiPathBuss(int index) {
    if (index < 0 || index >= static_cast<int>(newSpawnEmployees.size())) {
        return;
    }
    int seats = 0;
    // The first arrivals, as many as there are buses, unload the even share; later ones unload
    // what was booked for their own bus.
    if (_count < static_cast<int>(buss.size())) {
        seats = _employeeToSpawnByEachBuss;
        ++_count;
    } else {
        seats = newSpawnEmployees[static_cast<std::size_t>(index)];
    }
    // Cleared before unloading starts, so orders made meanwhile count towards this bus's next
    // trip.
    newSpawnEmployees[static_cast<std::size_t>(index)] = 0;
    StartCoroutine(GetEmployeeFromBuss(seats, index));
}

// With the default 0.3 seconds, 5 workers take 1.5 seconds; the pause follows the last one too.
engine::Routine EmployeeGroupScript::GetEmployeeFromBuss(int numberOfEmployees, int index) {
    for (int i = 0; i < numberOfEmployees; ++i) {
        GetEmployee(index);
        co_await engine::WaitForSeconds{_waitForSeconds};
    }
    if (!IsMultiPath()) {
        // Workers bought while this bus unloaded were not on it. They are paid for,
        // so the next bus brings them rather than the reset forgetting them.
        const int waiting = std::max(0, _spawnEmployeeCount - numberOfEmployees);
        _spawnEmployeeCount = 0;
        _bussIndex = buss.empty() ? 0 : (_bussIndex + 1) % static_cast<int>(buss.size());
        // With 5 aboard and 2 bought meanwhile the count is 7 and waiting is 2. The flag has to be
        // down before SpawnSinglePathBuss(2), or that call would only add to the count and show no
        // bus.
        _isBussSpawn = false;
        if (waiting > 0) {
            SpawnSinglePathBuss(waiting);
        }
    }
}

void EmployeeGroupScript::GetEmployee(int index) {
    auto* spawner = Managers::EmployeeSpawner::Instance;
    _tempEmployee = spawner != nullptr ? spawner->GetEmployee() : nullptr;
    if (_tempEmployee == nullptr) {
        return;
    }
    auto* registry = Managers::ReferenceManager::Instance;
    auto* gm = Managers::WorkSite::Current;
    if (registry != nullptr && gm != nullptr &&
        workerGroupIndex < static_cast<int>(registry->buildingReferenceScript.size()) &&
        workerGroupIndex < static_cast<int>(gm->bricks.size())) {
        const auto& units =
            registry->buildingReferenceScript[static_cast<std::size_t>(workerGroupIndex)].buildingPath;
        const int floor = gm->bricks[static_cast<std::size_t>(workerGroupIndex)].currentFloorIndex;
        if (index >= 0 && index < static_cast<int>(units.size())) {
            const auto& floors = units[static_cast<std::size_t>(index)].buildingPath;
            if (floor >= 0 && floor < static_cast<int>(floors.size())) {
                _tempEmployee->TakePaths(floors[static_cast<std::size_t>(floor)]);
            }
        }
    }
    if (index >= 0 && index < static_cast<int>(buss.size()) &&
        buss[static_cast<std::size_t>(index)] != nullptr &&
        buss[static_cast<std::size_t>(index)]->employeeSpawnPoint != nullptr) {
        _tempEmployee->transform().SetPosition(
            buss[static_cast<std::size_t>(index)]->employeeSpawnPoint->Position());
    }
    // Switched on only once its paths and position are set, so it does not appear at its former
    // place.
    _tempEmployee->gameObject().SetActive(true);
    if (auto* manager = BuildingScripts::BuildingManagerScript::Instance) {
        manager->AddEmployeeToUnit(_tempEmployee, index, workerGroupIndex, true);
    }
}

} // namespace Helpers
