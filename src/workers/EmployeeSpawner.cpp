#include "workers/EmployeeSpawner.h"

#include "workers/EmployeeScript.h"

namespace Managers {

EmployeeSpawner* EmployeeSpawner::Instance = nullptr;

EmployeeSpawner::EmployeeSpawner() {
    Instance = this;
}

EmployeeSpawner::~EmployeeSpawner() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void EmployeeSpawner::UpdateEmployeeBricks() {
    for (Helpers::EmployeeScript* e : employeeList) {
        if (e != nullptr) {
            e->IsMaterialUpdate = true;
        }
    }
}

} // namespace Managers
