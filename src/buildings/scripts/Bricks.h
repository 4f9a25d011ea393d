#pragma once

#include <vector>

namespace engine {
class GameObject;
}

namespace BuildingScripts {

// One authored batch of bricks sharing one look (material and width), in laying order.
struct Bricks {
    std::vector<engine::GameObject*> bricksList;
};

} // namespace BuildingScripts
