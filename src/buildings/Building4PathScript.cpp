/*
 * Describes the walking paths of the twelve-floor layer, building on the points and paths of the
 * six-floor one. Floors reads the members, which a caller can fill through the names and addresses
 * from Points and Paths. The wood and mirror stages have no points of their own and reuse those of
 * the sixth floor.
 */
#include "buildings/Building4PathScript.h"

namespace BuildingScripts {

std::vector<FloorPathEntry> Building4PathScript::Floors() const {
    // Starts from LowerFloors and not from the parent's Floors, because the first floor is
    // straight there and winds here.
    auto floors = LowerFloors();
    // Gives the six upper floors the same winding and ramp settings, so that they differ only in
    // their points and paths.
    auto upper = [](engine::Transform* exit, engine::Transform* position,
                    const std::vector<engine::Transform*>& fwd, const std::vector<engine::Transform*>& back) {
        return Ramps(Winding(3.0f, exit, position, fwd, back), false, true);
    };
    floors.push_back(upper(exitFirstFloorPoint, employeeFirstFloorPosition, pathTowardsFirstFloor,
                           pathTowardsBricksFromFirstFloor));
    floors.push_back(upper(exitSecondFloorPoint, employeeSecondFloorPosition, pathTowardsSecondFloor,
                           pathTowardsBricksFromSecondFloor));
    floors.push_back(upper(exitThirdFloorPoint, employeeThirdFloorPosition, pathTowardsThirdFloor,
                           pathTowardsBrickFromThirdFloor));
    floors.push_back(upper(exitFourthFloorPoint, employeeFourthFloorPosition, pathTowardsForthFloor,
                           pathTowardsBrickFromFourthFloor));
    floors.push_back(upper(exitFifthFloorPoint, employeeFifthFloorPosition, pathTowardsFifthFloor,
                           pathTowardsBrickFromFifthFloor));
    floors.push_back(upper(exitSixthFloorPoint, employeeSixthFloorPosition, pathTowardsSixthFloor,
                           pathTowardsBrickFromSixthFloor));
    // Built again without the Ramps step, as the base for the two Carry entries.
    auto sixth = Winding(3.0f, exitSixthFloorPoint, employeeSixthFloorPosition, pathTowardsSixthFloor,
                         pathTowardsBrickFromSixthFloor);
    // Wood first, then mirrors, told apart by the last two flags. With four lower and six upper
    // floors before them, they land at index 10 and 11, in the order of windowsWood and
    // mirrorObjects in Building4BricksScript::Lists.
    floors.push_back(Carry(sixth, false, true, false));
    floors.push_back(Carry(sixth, false, false, true));
    return floors;
}

// Goes through the parent, so the result holds the generic points, then those of the six-floor
// layer, then these eight.
BuildingPathScript::PointFields Building4PathScript::Points() {
    auto f = Building3PathScript::Points();
    f.insert(f.end(), {{"exitThirdFloorPoint", &exitThirdFloorPoint},
                       {"exitFourthFloorPoint", &exitFourthFloorPoint},
                       {"exitFifthFloorPoint", &exitFifthFloorPoint},
                       {"exitSixthFloorPoint", &exitSixthFloorPoint},
                       {"employeeThirdFloorPosition", &employeeThirdFloorPosition},
                       {"employeeFourthFloorPosition", &employeeFourthFloorPosition},
                       {"employeeFifthFloorPosition", &employeeFifthFloorPosition},
                       {"employeeSixthFloorPosition", &employeeSixthFloorPosition}});
    return f;
}

BuildingPathScript::PathFields Building4PathScript::Paths() {
    auto f = Building3PathScript::Paths();
    f.insert(f.end(), {{"pathTowardsThirdFloor", &pathTowardsThirdFloor},
                       {"pathTowardsForthFloor", &pathTowardsForthFloor},
                       {"pathTowardsFifthFloor", &pathTowardsFifthFloor},
                       {"pathTowardsSixthFloor", &pathTowardsSixthFloor},
                       {"pathTowardsBrickFromThirdFloor", &pathTowardsBrickFromThirdFloor},
                       {"pathTowardsBrickFromFourthFloor", &pathTowardsBrickFromFourthFloor},
                       {"pathTowardsBrickFromFifthFloor", &pathTowardsBrickFromFifthFloor},
                       {"pathTowardsBrickFromSixthFloor", &pathTowardsBrickFromSixthFloor}});
    return f;
}

} // namespace BuildingScripts
