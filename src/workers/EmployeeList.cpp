/*
 * Hands out worker templates in rotation, stepping before reading: a fresh list of three starts at
 * index 1.
 */
#include "workers/EmployeeList.h"

namespace Helpers {

EmployeeScript* EmployeeList::GetEmployee() {
    if (employees.empty()) {
        return nullptr;
    }
    _count = (_count + 1) % static_cast<int>(employees.size());
    return employees[static_cast<std::size_t>(_count)];
}

} // namespace Helpers
