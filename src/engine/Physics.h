#pragma once

#include <glm/glm.hpp>
#include <limits>
#include <optional>
#include <vector>

#include "engine/Camera.h"
#include "engine/CollisionShape.h"
#include "engine/WeakRef.h"
#include "engine/WorldSystem.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class World;

struct RaycastHit {
    glm::vec3 point{0.0f};
    float distance = 0.0f;
    GameObject* gameObject = nullptr;
    Collider* collider = nullptr;
};

enum class QueryTriggers { Ignore, Collide };

// Ray casts, trigger volumes and falling bodies of one world.
//
// Triggers are checked once per frame after LateUpdate, when the frame's
// kinematic movement (workers set their positions in Update) is final. Every
// enabled solid collider is tested against every enabled trigger; a pair that
// starts overlapping calls OnTriggerEnter on the behaviours of both objects
// (each gets the other object), once, and OnTriggerExit when they part. A
// collider that is disabled, deactivated or destroyed leaves its triggers: the
// exits are delivered at the next check. Falling bodies move in fixed steps.
class Physics : public WorldSystem {
public:
    static constexpr int kAllLayers = -1;
    static constexpr int LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1 << layer : 0; }

    // The world's physics, created on first use.
    static Physics& Of(World& world);

    glm::vec3 gravity{0.0f, -9.81f, 0.0f};

    // The nearest hit within maxDistance on a collider whose object's layer is
    // in layerMask. Triggers are passed through unless asked for.
    std::optional<RaycastHit> Raycast(Ray ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                      int layerMask = kAllLayers,
                                      QueryTriggers triggers = QueryTriggers::Ignore) const;

    std::size_t ColliderCount() const { return _colliders.size(); }

    // Called by colliders and bodies as they are enabled and disabled.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);

    void FixedStep(World& world, float dt) override;
    void AfterLateUpdate(World& world) override;

private:
    struct TriggerEvent {
        bool enter = true;
        WeakRef<GameObject> solid;
        WeakRef<GameObject> trigger;
    };
    void Step(Rigidbody& body, float dt);
    // Ends every pair of the collider; the exits go out at the next check.
    void LeaveAll(Collider& collider);
    Collider* FirstSolidOverlap(const Collider& mover) const;
    void Dispatch(const std::vector<TriggerEvent>& events);

    // A solid collider inside a trigger, since the check that saw them meet.
    struct Pair {
        Collider* solid;
        Collider* trigger;
    };
    void Unpair(const Collider* solid, const Collider* trigger);

    std::vector<Collider*> _colliders;
    std::vector<Rigidbody*> _bodies;
    // Every pair, oldest first, in one list: a collider's pairs come and go (a worker's
    // is on only at the head of its queue) without storage of its own to grow.
    std::vector<Pair> _pairs;
    std::vector<TriggerEvent> _pendingExits;
    // Reused by every check so that a frame allocates nothing once warm.
    struct Cached {
        Collider* collider;
        CollisionShape shape;
    };
    std::vector<TriggerEvent> _events;
    std::vector<Cached> _solids;
    std::vector<Cached> _triggers;
    std::vector<char> _pairedWith; // per trigger of a check: paired with the solid at hand
};

} // namespace engine
