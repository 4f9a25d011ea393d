#pragma once

#include "workers/SuperEmployeePath.h"

#include <vector>

namespace Helpers {

// Who makes the super workers of a building (the booster shop): declared here so
// that a building's points can ask for them without knowing the shop.
class SuperEmployeeFactory {
public:
    // Set by the shop while it exists.
    static SuperEmployeeFactory* Instance;

    virtual void SpawnSuperEmployee(int superEmployeesToSpawn, const std::vector<SuperEmployeePath>& paths,
                                    int groupIndex) = 0;

protected:
    ~SuperEmployeeFactory() = default;
};

} // namespace Helpers
