#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
class MeshRenderer;
} // namespace engine

namespace Helpers {

class PileVehicle;

// The brick pile of one unit and the truck that refills it.
struct TempObjects {
    engine::GameObject* brickStackParent = nullptr;
    engine::GameObject* woodStackParent = nullptr;
    std::vector<engine::GameObject*> bricksStack;
    std::vector<engine::GameObject*> woodStack;
    engine::GameObject* brickVehicle = nullptr;
    // The next pile piece to take away.
    std::int32_t brickCount = 0;
    std::vector<engine::MeshRenderer*> listOfRenderer;
    PileVehicle* Vehicle = nullptr;

    // Looks the truck's behaviour up on `brickVehicle`.
    void AssignVehicle();
};

} // namespace Helpers
