#include "workers/EmployeeSpawner.h"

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

} // namespace Managers
