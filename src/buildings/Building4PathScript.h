#pragma once

#include "buildings/Building3PathScript.h"

namespace BuildingScripts {

// Floor paths of the twelve-floor layer: the four lower floors straight, the first to
// sixth floors winding, and the wood and mirror stages on the sixth floor's path.
class Building4PathScript : public Building3PathScript {
public:
    engine::Transform* exitThirdFloorPoint = nullptr;
    engine::Transform* exitFourthFloorPoint = nullptr;
    engine::Transform* exitFifthFloorPoint = nullptr;
    engine::Transform* exitSixthFloorPoint = nullptr;
    engine::Transform* employeeThirdFloorPosition = nullptr;
    engine::Transform* employeeFourthFloorPosition = nullptr;
    engine::Transform* employeeFifthFloorPosition = nullptr;
    engine::Transform* employeeSixthFloorPosition = nullptr;
    std::vector<engine::Transform*> pathTowardsThirdFloor;
    std::vector<engine::Transform*> pathTowardsForthFloor;
    std::vector<engine::Transform*> pathTowardsFifthFloor;
    std::vector<engine::Transform*> pathTowardsSixthFloor;
    std::vector<engine::Transform*> pathTowardsBrickFromThirdFloor;
    std::vector<engine::Transform*> pathTowardsBrickFromFourthFloor;
    std::vector<engine::Transform*> pathTowardsBrickFromFifthFloor;
    std::vector<engine::Transform*> pathTowardsBrickFromSixthFloor;

    std::vector<FloorPathEntry> Floors() const override;
    PointFields Points() override;
    PathFields Paths() override;
};

} // namespace BuildingScripts
