#pragma once

#include "engine/Behaviour.h"
#include "workers/SuperEmployeePath.h"

#include <cstdint>
#include <vector>

namespace Helpers {

// The super-worker points of one working group, one per unit, authored with the asset.
// On its first frame it has the group's super workers made, one per unit.
class AssignSuperEmployeePoints : public engine::Behaviour {
public:
    std::int32_t workerGroupIndex = 0;
    std::vector<SuperEmployeePath> superEmployeePath;

    void Start() override;
};

} // namespace Helpers
