#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
}

namespace Managers {

// The progress of one working group through its items: every brick in laying order,
// then every wood piece and every mirror piece. `currentBrickIndex` counts both lists
// and is the value saved per group.
struct Bricks {
    std::vector<engine::GameObject*> listOfBricks;
    std::vector<engine::GameObject*> listOfDoorAndWindows;
    bool isPortionComplete = false;
    std::int32_t currentBrickIndex = 0;
    std::int32_t currentFloorIndex = 0;
    std::int32_t LastBrickIndex = 0;
    bool isWoodWorkingStart = false;
    std::int32_t TempIndex = 0;

    std::int32_t ItemCount() const {
        return static_cast<std::int32_t>(listOfBricks.size() + listOfDoorAndWindows.size());
    }
};

} // namespace Managers
