/*
 * Reaches the transform and the world through the owner, so the component must be attached.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

Transform& Component::transform() const { return _owner->transform(); }

World& Component::world() const { return _owner->world(); }

} // namespace engine
