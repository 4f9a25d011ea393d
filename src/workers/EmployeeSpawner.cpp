/*
 * Makes a building's workers in advance, inactive, and keeps them in one list that the rest of the
 * class works on. SpawnEmployees has to fill that list before GetEmployee can hand out workers
 * from it in order. Buses are sent separately: SpawnEmployeeBuss only picks the group scripts and
 * passes them a head count. At the end HideEmployee starts a repeating check that waits until no
 * listed worker is active and then closes the building.
 */
#include "workers/EmployeeSpawner.h"

#include "buildings/BuildingManagerScript.h"
#include "buildings/WorkSite.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "workers/EmployeeGroupScript.h"
#include "workers/EmployeeList.h"
#include "workers/EmployeeScript.h"

namespace Managers {

EmployeeSpawner* EmployeeSpawner::Instance = nullptr;
Helpers::EmployeeList* EmployeeSpawner::defaultEmployees = nullptr;

EmployeeSpawner::EmployeeSpawner() {
    Instance = this;
}

// Clears the shared pointer only if it still points here, so a spawner destroyed after its
// successor was constructed does not wipe out the successor's entry.
EmployeeSpawner::~EmployeeSpawner() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void EmployeeSpawner::SpawnEmployees() {
    Helpers::EmployeeList* templates = employee != nullptr ? employee : defaultEmployees;
    if (templates == nullptr) {
        return;
    }
    const glm::vec3 at = spawnPoint != nullptr ? spawnPoint->Position() : transform().Position();
    // A negative maximum is raised to 0 first, because cast to size_t it would ask for an enormous
    // reservation.
    employeeList.reserve(employeeList.size() + static_cast<std::size_t>(std::max(MaxEmployeesSpawn, 0)));
    for (int i = 0; i < MaxEmployeesSpawn; ++i) {
        Helpers::EmployeeScript* templ = templates->GetEmployee();
        if (templ == nullptr) {
            return;
        }
        // Workers are scene roots: they move every frame, and a root's position
        // needs no parent matrix. The scene change that follows a landmark takes
        // them away with everything else.
        engine::GameObject& worker =
            world().Instantiate(templ->gameObject(), at, glm::quat(1, 0, 0, 0));
        worker.SetName("Employee " + std::to_string(i));
        worker.SetActive(false);
        // A template without the script still leaves an inactive object in the world, but it does
        // not enter the list, so the loops below need no null check.
        if (auto* script = worker.GetComponent<Helpers::EmployeeScript>()) {
            employeeList.push_back(script);
        }
    }
}

void EmployeeSpawner::Start() {
    if (isMultiPathBuilding) {
        for (auto* group : employeeGroupScript) {
            if (group != nullptr) {
                group->Init_Employee_CountList();
            }
        }
    }
}

// The multi-group flag is tested before the multi-path one, so a building with both set uses
// single-path buses.
void EmployeeSpawner::SpawnEmployeeBuss(int employeeToSpawn) {
    if (employeeGroupScript.empty()) {
        return;
    }
    const int groups = static_cast<int>(employeeGroupScript.size());
    if (isMultiGroupBuilding) {
        if (!_isFirstTimeMultiTargetEmployeeSpawned) {
            // The first crew is shared out evenly; what does not divide stays at home.
            _isFirstTimeMultiTargetEmployeeSpawned = true;
            // With 10 workers and 3 groups each group gets 3. The return below skips the turn
            // counter, so the next call starts with group 0 and sends its full number there.
            for (auto* group : employeeGroupScript) {
                group->SpawnSinglePathBuss(employeeToSpawn / groups);
            }
            return;
        }
        employeeGroupScript[static_cast<std::size_t>(_employeeGroupCount)]->SpawnSinglePathBuss(
            employeeToSpawn);
    } else {
        auto* group = employeeGroupScript[static_cast<std::size_t>(_employeeGroupCount)];
        if (isMultiPathBuilding) {
            group->SpawnMultiPathBuss(employeeToSpawn);
        } else {
            group->SpawnSinglePathBuss(employeeToSpawn);
        }
    }
    // Groups take turns: with 3 of them the index runs 0, 1, 2, 0.
    _employeeGroupCount = (_employeeGroupCount + 1) % groups;
}

// The counter only moves forward, so a worker is handed out once; null means that the list is
// empty or used up.
Helpers::EmployeeScript* EmployeeSpawner::GetEmployee() {
    if (employeeCount >= static_cast<int>(employeeList.size())) {
        return nullptr;
    }
    return employeeList[static_cast<std::size_t>(employeeCount++)];
}

void EmployeeSpawner::UpdateEmployeeBricks() {
    for (auto* worker : employeeList) {
        worker->IsMaterialUpdate = true;
    }
}

void EmployeeSpawner::UseGoldenBrick() {
    for (auto* worker : employeeList) {
        worker->UpdateBrickToGoldenBrick();
    }
}

void EmployeeSpawner::ShowCoinParticles() {
    for (auto* worker : employeeList) {
        worker->PlayCoinParticles();
    }
}

void EmployeeSpawner::HideEmployee() {
    if (_foundEmployee) {
        return;
    }
    _foundEmployee = true;
    InvokeRepeating("FoundEmployeeInScene", 0.0f, 1.0f, [this] { FoundEmployeeInScene(); });
}

// Workers that were never brought out are inactive too and do not hold up the closing, and an
// empty list passes at once. The repeat is cancelled before the panel and door calls, so they run
// once.
void EmployeeSpawner::FoundEmployeeInScene() {
    for (auto* worker : employeeList) {
        if (worker->gameObject().ActiveSelf()) {
            return;
        }
    }
    CancelInvoke("FoundEmployeeInScene");
    if (auto* gm = WorkSite::Current) {
        gm->ShowOrnamentPanelOnBuildingComplete();
    }
    if (auto* manager = BuildingScripts::BuildingManagerScript::Instance) {
        manager->CloseDoor();
    }
}

} // namespace Managers
