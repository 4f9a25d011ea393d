#include "engine/Rigidbody.h"

#include "engine/Physics.h"
#include "engine/World.h"

namespace engine {

void Rigidbody::OnEnable() {
    // Each activation drops afresh (a pooled bonus crate is shown again and again).
    velocity = glm::vec3(0.0f);
    _resting = false;
    Physics::Of(world()).Register(*this);
}

void Rigidbody::OnDisable() {
    if (auto* physics = world().GetSystem<Physics>()) {
        physics->Unregister(*this);
    }
}

} // namespace engine
