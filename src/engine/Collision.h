#pragma once

#include <glm/glm.hpp>

namespace engine {

class Collider;
class GameObject;

// What a falling body hit when it landed.
struct Collision {
    GameObject* other = nullptr;
    Collider* collider = nullptr; // the collider of `other` that was hit
    glm::vec3 point{0.0f};        // contact point in world space
};

} // namespace engine
