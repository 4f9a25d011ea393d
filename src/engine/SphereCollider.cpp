/*
 * Builds the collision shape from the object's current local-to-world matrix on each call.
 */
#include "engine/SphereCollider.h"

#include "engine/Transform.h"

namespace engine {

CollisionShape SphereCollider::WorldShape() const {
    return CollisionShape::Sphere(transform().LocalToWorldMatrix(), center, radius);
}

} // namespace engine
