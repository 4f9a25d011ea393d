#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/CollisionShape.h"

namespace engine {

class Physics;

// A volume on its object's transform that ray casts hit and that triggers
// detect. It takes part while it is enabled and its object is active: it joins
// the world's physics when enabled and leaves it when disabled.
class Collider : public Behaviour {
public:
    Collider() = default;
    Collider(const Collider& other) : Behaviour(other), isTrigger(other.isTrigger) {}

    // A trigger is passed through; it reports solid colliders entering and leaving it.
    bool isTrigger = false;

    virtual CollisionShape WorldShape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

    // How many colliders this one overlaps now (triggers for a solid collider, solid
    // colliders for a trigger); kept by Physics.
    std::size_t TouchCount() const { return _touchCount; }

private:
    friend class Physics;
    std::size_t _physicsIndex = 0;
    bool _inPhysics = false;
    bool _pairedAsTrigger = false; // isTrigger when its pairs were made
    std::size_t _touchCount = 0;
    std::size_t _checkIndex = 0; // a trigger's place in the check's list of triggers
};

} // namespace engine
