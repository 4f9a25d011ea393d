/*
 * Answers ray casts, reports solids entering and leaving triggers, and moves falling bodies for
 * one world. Colliders and bodies register themselves; the trigger check then compares every solid
 * with every trigger and keeps the overlapping ones in _pairs, so that only a change makes an
 * event. Exits caused by a collider leaving between checks wait in _pendingExits. Events are
 * gathered first and dispatched last, because the behaviours they call may change the collider
 * list. Bodies move in FixedStep, which tests the solids after each sub-step and puts a body to
 * rest at its first contact.
 */
#include "engine/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/Collider.h"
#include "engine/Collision.h"
#include "engine/GameObject.h"
#include "engine/Rigidbody.h"
#include "engine/World.h"

namespace engine {

namespace {
// Works on a borrowed copy of the object's behaviour list, so a call that adds or removes
// components does not disturb the loop. Whether a behaviour is enabled is asked just before its
// own call, so one that an earlier behaviour disabled is skipped.
template <class F> void ForEachBehaviour(GameObject& object, F&& f) {
    auto behaviours = object.world().behaviourLists().Take();
    object.GetComponents(*behaviours);
    for (Behaviour* b : *behaviours) {
        if (b->IsActiveAndEnabled()) {
            f(*b);
        }
    }
}
} // namespace

Physics& Physics::Of(World& world) {
    if (auto* p = world.GetSystem<Physics>()) {
        return *p;
    }
    return world.AddSystem<Physics>();
}

void Physics::Register(Collider& c) {
    if (c._inPhysics) {
        return;
    }
    c._inPhysics = true;
    c._pairedAsTrigger = c.isTrigger;
    // The index lets Unregister find the collider without a search, so it must be kept up to date
    // whenever the list is reordered.
    c._physicsIndex = _colliders.size();
    _colliders.push_back(&c);
}

void Physics::Unregister(Collider& c) {
    if (!c._inPhysics) {
        return;
    }
    c._inPhysics = false;
    std::size_t i = c._physicsIndex;
    if (i < _colliders.size() && _colliders[i] == &c) {
        // The last collider fills the gap: removing A from [A, B, C] leaves [C, B], with C's index
        // now 0. The order of _colliders therefore means nothing.
        _colliders[i] = _colliders.back();
        _colliders[i]->_physicsIndex = i;
        _colliders.pop_back();
    }
    // The pairs hold raw pointers, so none may outlive the collider's registration.
    LeaveAll(c);
}

void Physics::LeaveAll(Collider& c) {
    if (c._touchCount == 0) {
        return;
    }
    // Its pairs leave in the order they were made; the others keep theirs.
    std::size_t kept = 0;
    for (const Pair& pair : _pairs) {
        if (pair.solid != &c && pair.trigger != &c) {
            // Compacts in place: kept never runs ahead of the pair being read, so no unread pair
            // is overwritten.
            _pairs[kept++] = pair;
            continue;
        }
        --pair.solid->_touchCount;
        --pair.trigger->_touchCount;
        // The event holds weak references because either object may be gone by the time the exit
        // is delivered.
        _pendingExits.push_back(TriggerEvent{false, pair.solid->gameObject(), pair.trigger->gameObject()});
    }
    _pairs.resize(kept);
}

void Physics::Unpair(const Collider* solid, const Collider* trigger) {
    const auto it = std::find_if(_pairs.begin(), _pairs.end(),
                                 [&](const Pair& p) { return p.solid == solid && p.trigger == trigger; });
    if (it != _pairs.end()) {
        --it->solid->_touchCount;
        --it->trigger->_touchCount;
        _pairs.erase(it);
    }
}

void Physics::Register(Rigidbody& body) {
    if (!body._inPhysics) {
        body._inPhysics = true;
        _bodies.push_back(&body);
    }
}

void Physics::Unregister(Rigidbody& body) {
    if (body._inPhysics) {
        body._inPhysics = false;
        _bodies.erase(std::remove(_bodies.begin(), _bodies.end(), &body), _bodies.end());
    }
}

std::optional<RaycastHit> Physics::Raycast(Ray ray, float maxDistance, int layerMask, QueryTriggers triggers) const {
    float len = glm::length(ray.direction);
    // Written as a negation so that a NaN length is turned away along with a zero one.
    if (!(len > 0.0f)) {
        return std::nullopt;
    }
    ray.direction /= len;
    std::optional<RaycastHit> best;
    for (Collider* c : _colliders) {
        // A layer outside 0 to 31 has no bit, so its colliders are missed even with kAllLayers;
        // layer 3 has bit 8.
        if ((c->isTrigger && triggers == QueryTriggers::Ignore) ||
            (LayerBit(c->gameObject().Layer()) & layerMask) == 0) {
            continue;
        }
        // Each hit lowers the limit for the colliders after it, so the nearest one is left at the
        // end.
        float limit = best ? best->distance : maxDistance;
        if (auto t = c->WorldShape().Raycast(ray, limit)) {
            best = RaycastHit{ray.origin + ray.direction * *t, *t, &c->gameObject(), c};
        }
    }
    return best;
}

void Physics::AfterLateUpdate(World& /*world*/) {
    for (Collider* c : _colliders) {
        if (c->isTrigger != c->_pairedAsTrigger) {
            LeaveAll(*c); // turned into a trigger or back: its pairs no longer mean the same
            c->_pairedAsTrigger = c->isTrigger;
        }
    }
    std::vector<TriggerEvent>& events = _events;
    events.clear();
    // Taken after the loop above, so exits caused by a changed isTrigger go out in this same
    // check. The swap also leaves _pendingExits empty, and exits queued while the events are
    // dispatched wait there for the next check.
    events.swap(_pendingExits);
    std::vector<Cached>& solids = _solids;
    std::vector<Cached>& triggers = _triggers;
    solids.clear();
    triggers.clear();
    // Solids first: most frames have none enabled (a worker's collider is on only at
    // the head of its queue), and then no trigger's shape need be worked out.
    for (Collider* c : _colliders) {
        if (!c->isTrigger) {
            solids.push_back(Cached{c, c->WorldShape()});
        }
    }
    // With no solid there is no pair left to end either: a solid's pairs go when it is
    // unregistered or becomes a trigger.
    if (!solids.empty()) {
        for (Collider* c : _colliders) {
            if (c->isTrigger) {
                triggers.push_back(Cached{c, c->WorldShape()});
            }
        }
        for (std::size_t i = 0; i < triggers.size(); ++i) {
            triggers[i].collider->_checkIndex = i;
        }
        for (const Cached& s : solids) {
            // Which triggers the solid is in, from one pass over the pairs rather than a
            // search of them for every trigger.
            _pairedWith.assign(triggers.size(), 0);
            if (s.collider->_touchCount > 0) {
                for (const Pair& p : _pairs) {
                    // _checkIndex means something only for a trigger in this check's list, so the
                    // entry it points to is compared before it is used.
                    if (p.solid == s.collider && p.trigger->_checkIndex < triggers.size() &&
                        triggers[p.trigger->_checkIndex].collider == p.trigger) {
                        _pairedWith[p.trigger->_checkIndex] = 1;
                    }
                }
            }
            for (std::size_t i = 0; i < triggers.size(); ++i) {
                const Cached& t = triggers[i];
                if (&s.collider->gameObject() == &t.collider->gameObject()) {
                    continue;
                }
                bool overlap = s.shape.Overlaps(t.shape);
                bool was = _pairedWith[i] != 0;
                // Only a change counts. Overlapping but not yet paired is an enter, paired but no
                // longer overlapping is an exit, and the other two cases are silent.
                if (overlap == was) {
                    continue;
                }
                if (overlap) {
                    _pairs.push_back(Pair{s.collider, t.collider});
                    ++s.collider->_touchCount;
                    ++t.collider->_touchCount;
                } else {
                    Unpair(s.collider, t.collider);
                }
                events.push_back(TriggerEvent{overlap, s.collider->gameObject(), t.collider->gameObject()});
            }
        }
    }
    Dispatch(events);
    events.clear();
}

void Physics::Dispatch(const std::vector<TriggerEvent>& events) {
    for (const TriggerEvent& e : events) {
        GameObject* solid = e.solid.Get();
        GameObject* trigger = e.trigger.Get();
        if (e.enter) {
            // The events before this one may have destroyed either object, so an enter is dropped
            // unless both still exist.
            if (solid == nullptr || trigger == nullptr) {
                continue;
            }
            ForEachBehaviour(*solid, [&](Behaviour& b) { b.OnTriggerEnter(*trigger); });
            // The first call may have destroyed or deactivated either object.
            if ((solid = e.solid.Get()) != nullptr) {
                ForEachBehaviour(*trigger, [&](Behaviour& b) { b.OnTriggerEnter(*solid); });
            }
        } else if (solid != nullptr && trigger != nullptr) {
            ForEachBehaviour(*solid, [&](Behaviour& b) { b.OnTriggerExit(*trigger); });
            if ((solid = e.solid.Get()) != nullptr) {
                ForEachBehaviour(*trigger, [&](Behaviour& b) { b.OnTriggerExit(*solid); });
            }
        }
    }
}

// Returns the first overlap in list order, which need not be the nearest. Solids on the mover's
// own object are passed over.
Collider* Physics::FirstSolidOverlap(const Collider& mover) const {
    CollisionShape shape = mover.WorldShape();
    for (Collider* c : _colliders) {
        if (c->isTrigger || &c->gameObject() == &mover.gameObject()) {
            continue;
        }
        // Only a registered, non-kinematic body is passed over; the collider of a kinematic one
        // stops the mover like any other solid.
        if (auto* body = c->gameObject().GetComponent<Rigidbody>(); body != nullptr && body->_inPhysics &&
                                                                    !body->isKinematic) {
            continue; // bodies rest on the scene, not on each other
        }
        if (shape.Overlaps(c->WorldShape())) {
            return c;
        }
    }
    return nullptr;
}

void Physics::FixedStep(World& world, float dt) {
    auto bodies = world.componentLists().Take();
    // Steps through a copy, since OnCollisionEnter may remove bodies from _bodies. Each reference
    // is looked up again before its step, and bodies destroyed or unregistered meanwhile are
    // skipped.
    bodies->assign(_bodies.begin(), _bodies.end());
    for (auto& ref : *bodies) {
        if (auto* body = static_cast<Rigidbody*>(ref.Get()); body != nullptr && body->_inPhysics) {
            Step(*body, dt);
        }
    }
}

void Physics::Step(Rigidbody& body, float dt) {
    if (body.isKinematic || body._resting) {
        return;
    }
    if (body.useGravity) {
        // Velocity changes before position: from rest with dt 0.02 it becomes -0.1962, and the
        // body falls 0.003924 in that same step.
        body.velocity += gravity * dt;
    }
    Transform& t = body.transform();
    glm::vec3 delta = body.velocity * dt;
    Collider* own = nullptr;
    for (const auto& component : body.gameObject().Components()) {
        auto* c = dynamic_cast<Collider*>(component.get());
        // The first registered solid collider stands for the whole body; further ones take no part
        // in the contact test.
        if (c != nullptr && !c->IsDestroyRequested() && c->_inPhysics && !c->isTrigger) {
            own = c;
            break;
        }
    }
    // With no solid collider nothing can stop the body, so it takes the whole move at once.
    if (own == nullptr) {
        t.Translate(delta);
        return;
    }
    // Small sub-steps so that a fast body does not pass through a thin floor.
    const glm::vec3 half = own->WorldShape().halfExtents;
    // A sub-step is at most the smallest half extent, kept within 0.01 to 0.1. With a half extent
    // of 0.05, a move of 0.32 takes ceil(6.4) = 7 sub-steps. Beyond 64 the sub-steps grow longer
    // instead of more numerous.
    const float maxMove = std::clamp(std::min({half.x, half.y, half.z}), 0.01f, 0.1f);
    const int steps = std::clamp(static_cast<int>(std::ceil(glm::length(delta) / maxMove)), 1, 64);
    for (int i = 0; i < steps; ++i) {
        glm::vec3 from = t.Position();
        t.SetPosition(from + delta / static_cast<float>(steps));
        Collider* hit = FirstSolidOverlap(*own);
        if (hit == nullptr) {
            continue;
        }
        // Back off to just before the contact.
        glm::vec3 clear = from;
        glm::vec3 touching = t.Position();
        // Ten halvings narrow the gap between clear and touching to 1/1024 of the sub-step. The
        // body is then left at clear, the side where no overlap was found.
        for (int k = 0; k < 10; ++k) {
            glm::vec3 mid = (clear + touching) * 0.5f;
            t.SetPosition(mid);
            (own->WorldShape().Overlaps(hit->WorldShape()) ? touching : clear) = mid;
        }
        t.SetPosition(clear);
        // The body is stopped before the behaviours are told, so they see it at rest and nothing
        // they set is overwritten afterwards.
        body.velocity = glm::vec3(0.0f);
        body._resting = true;
        Collision collision{&hit->gameObject(), hit, hit->WorldShape().ClosestPoint(own->WorldShape().center)};
        ForEachBehaviour(body.gameObject(), [&](Behaviour& b) { b.OnCollisionEnter(collision); });
        return;
    }
}

} // namespace engine
