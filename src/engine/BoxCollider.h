#pragma once

#include <glm/glm.hpp>

#include "engine/Collider.h"

namespace engine {

// A box in the object's local space, turned and scaled with its transform.
class BoxCollider : public Cloneable<BoxCollider, Collider> {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    CollisionShape WorldShape() const override;
};

} // namespace engine
