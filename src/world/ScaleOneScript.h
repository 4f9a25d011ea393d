#pragma once

#include "engine/Behaviour.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// An authoring tool with no caller in the game: wraps each listed object in a new parent
// of a uniform scale ("Fence_1", "Fence_2", ...) at the object's place.
class ScaleOneScript : public engine::Behaviour {
public:
    std::vector<engine::GameObject*> objectsToMakeChild;
    float requiredScale = 1.0f;
    std::string newObjectName = "Fence";

    void Apply();
};
