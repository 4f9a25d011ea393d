#pragma once

#include <vector>

namespace Helpers {

class EmployeeScript;

// The worker templates of the game. The index of the template handed out last lives
// with the list, so it carries on from one building to the next within a launch.
class EmployeeList {
public:
    std::vector<EmployeeScript*> employees;
    int _count = 0;

    // The next template, round the list; none when the list is empty.
    EmployeeScript* GetEmployee();
};

} // namespace Helpers
