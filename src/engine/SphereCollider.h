#pragma once

#include <glm/glm.hpp>

#include "engine/Collider.h"

namespace engine {

// A sphere in the object's local space; its radius grows with the largest axis scale.
class SphereCollider : public Cloneable<SphereCollider, Collider> {
public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;

    CollisionShape WorldShape() const override;
};

} // namespace engine
