#pragma once

#include <glm/glm.hpp>

#include "engine/Behaviour.h"

namespace engine {

// A body that falls under gravity until its collider (on the same object)
// touches a solid collider, then rests there. Landing calls OnCollisionEnter on
// the behaviours of its object once. It wakes again when its object is
// re-activated or WakeUp() is called. Bodies do not collide with each other.
class Rigidbody : public Cloneable<Rigidbody, Behaviour> {
public:
    Rigidbody() = default;
    // A copy starts afresh, outside the physics until it is enabled.
    Rigidbody(const Rigidbody& other)
        : Cloneable(other), useGravity(other.useGravity), isKinematic(other.isKinematic),
          velocity(other.velocity) {}

    bool useGravity = true;
    // Moved only by its transform; never integrated.
    bool isKinematic = false;
    glm::vec3 velocity{0.0f};

    bool IsResting() const { return _resting; }
    void WakeUp() { _resting = false; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    bool _resting = false;
    bool _inPhysics = false;
};

} // namespace engine
