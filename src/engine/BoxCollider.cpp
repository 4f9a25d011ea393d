/*
 * Builds the world box from the transform's matrix on each call.
 */
#include "engine/BoxCollider.h"

#include "engine/Transform.h"

namespace engine {

CollisionShape BoxCollider::WorldShape() const {
    return CollisionShape::Box(transform().LocalToWorldMatrix(), center, size);
}

} // namespace engine
