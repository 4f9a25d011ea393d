#pragma once

#include "engine/Behaviour.h"

#include <glm/glm.hpp>

namespace engine {
class Transform;
}

// Gives an environment object of a building asset its authored scale when it starts.
class ScaleEnvironment : public engine::Behaviour {
public:
    glm::vec3 scale{1.0f};
    engine::Transform* objectToScale = nullptr;
    void Start() override;
};
