#include "engine/Collider.h"

#include "engine/Physics.h"
#include "engine/PointerDispatcher.h"
#include "engine/World.h"

namespace engine {

void Collider::OnEnable() {
    Physics::Of(world()).Register(*this);
    // Colliders can be tapped, so the world's pointer events must be dispatched.
    PointerDispatcher::Of(world());
}

void Collider::OnDisable() {
    if (auto* physics = world().GetSystem<Physics>()) {
        physics->Unregister(*this);
    }
}

} // namespace engine
