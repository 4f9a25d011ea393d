/*
 * Builds tweens that change a transform or any other value over a duration. Apart from KillTweens,
 * the functions ask a TweenManager for a tween and give it three callbacks: one captures the
 * start, one applies the value at fraction k, and one measures how far the change goes. The start
 * callback has to run first because the others build on what it stored. Changes made to the object
 * between creating a tween and its start are therefore taken into account.
 */
#include "engine/Tweens.h"

#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/GameObject.h"
#include "engine/TweenManager.h"
#include "engine/World.h"

namespace engine {

namespace {
TweenManager& ManagerOf(Transform& t) { return t.gameObject().world().tweens(); }

// The token is the game object's, not the transform's, so it expires once the object is really
// deleted.
std::weak_ptr<char> LifetimeOf(Transform& t) { return t.gameObject().GetLifetime().Watch(); }

// The slot keeps w last while the glm::quat constructor takes it first, so both helpers must agree
// on this order.
void StoreQuat(glm::vec4& slot, const glm::quat& q) { slot = glm::vec4(q.x, q.y, q.z, q.w); }
glm::quat LoadQuat(const glm::vec4& slot) { return glm::quat(slot.w, slot.x, slot.y, slot.z); }
// The turn between two stored rotations, in degrees.
float AngleBetween(const glm::vec4& from, const glm::vec4& to) {
    // The inverse of the start times the end is the turn leading from one to the other: from no
    // rotation to 90 degrees about y gives 90.
    return glm::degrees(glm::angle(glm::inverse(LoadQuat(from)) * LoadQuat(to)));
}

void StoreValue(glm::vec4& slot, float v) { slot.x = v; }
void StoreValue(glm::vec4& slot, const glm::vec3& v) { slot = glm::vec4(v, 0.0f); }
template <class V> V LoadValue(const glm::vec4& slot) {
    if constexpr (std::is_same_v<V, float>) {
        return slot.x;
    } else {
        return glm::vec3(slot);
    }
}

// A tween between a start captured when it begins and a fixed end. Get and Set are
// captureless: (const Transform&, int axis) -> V and (Transform&, int axis, V). The
// values live in the tween (values: [0].x the axis, [1] the start, [2] the end), so
// the callbacks hold two pointers and a move allocates nothing.
template <class V, class Get, class Set> Tween& Between(Transform& t, int axis, V to, float duration) {
    // The callbacks below keep this tween's address, so it must stay where it is for as long as
    // they can run. The end is stored now, the start only when the first callback runs.
    Tween& tween = ManagerOf(t).Create(&t, LifetimeOf(t), duration);
    tween.values[0].x = static_cast<float>(axis);
    StoreValue(tween.values[2], to);
    Tween* self = &tween;
    Transform* tp = &t;
    return tween.Bind(
        [self, tp] { StoreValue(self->values[1], Get{}(*tp, static_cast<int>(self->values[0].x))); },
        [self, tp](float k) {
            // At k = 0.25 a move from 2 to 10 gives 2 + 8 * 0.25 = 4. k is not clamped here, so a
            // value above 1 goes past the end.
            const V from = LoadValue<V>(self->values[1]);
            const V to = LoadValue<V>(self->values[2]);
            Set{}(*tp, static_cast<int>(self->values[0].x), from + (to - from) * k);
        },
        [self] {
            const V from = LoadValue<V>(self->values[1]);
            const V to = LoadValue<V>(self->values[2]);
            if constexpr (std::is_same_v<V, float>) {
                return std::abs(to - from);
            } else {
                return glm::distance(from, to);
            }
        });
}

Tween& Rotation(Transform& t, bool local, glm::quat to, float duration) {
    // values: [1] the start rotation, [2] the end rotation.
    Tween& tween = ManagerOf(t).Create(&t, LifetimeOf(t), duration);
    StoreQuat(tween.values[2], to);
    Tween* self = &tween;
    Transform* tp = local ? &t : nullptr; // one pointer says both which transform and which space
    Transform* world = local ? nullptr : &t;
    if (local) {
        return tween.Bind([self, tp] { StoreQuat(self->values[1], tp->LocalRotation()); },
                          [self, tp](float k) {
                              // slerp takes the shorter arc, so a 270-degree target reached from 0
                              // turns 90 degrees the other way.
                              tp->SetLocalRotation(
                                  glm::slerp(LoadQuat(self->values[1]), LoadQuat(self->values[2]), k));
                          },
                          [self] { return AngleBetween(self->values[1], self->values[2]); });
    }
    return tween.Bind([self, world] { StoreQuat(self->values[1], world->Rotation()); },
                      [self, world](float k) {
                          world->SetRotation(glm::slerp(LoadQuat(self->values[1]), LoadQuat(self->values[2]), k));
                      },
                      [self] { return AngleBetween(self->values[1], self->values[2]); });
}

Tween& PathTween(Transform& t, bool local, std::span<const glm::vec3> waypoints, float duration, PathType type,
                 int resolution, bool face) {
    TweenManager& tweens = ManagerOf(t);
    Tween& tween = tweens.Create(&t, LifetimeOf(t), duration);
    TweenPath& room = tweens.PathOf(tween);
    // Copied, because the span only views the caller's points and the path is built later, when
    // the tween starts.
    room.waypoints.assign(waypoints.begin(), waypoints.end());
    room.type = type;
    room.resolution = resolution;
    room.local = local;
    room.face = face;
    TweenPath* walk = &room;
    Transform* tp = &t;
    return tween.Bind(
        [walk, tp] {
            // The path begins where the transform stands at the start, in the same space as the
            // waypoints. PointAt and Length below depend on this having run.
            walk->path.Rebuild(walk->local ? tp->LocalPosition() : tp->Position(), walk->waypoints, walk->type,
                               walk->resolution);
        },
        [walk, tp](float k) {
            const Path& path = walk->path;
            const bool local = walk->local;
            glm::vec3 p = path.PointAt(k);
            if (walk->face) {
                // The point to face lies 0.01 further along, capped at the end: at k = 0.995 it is
                // the point at 1.
                glm::vec3 ahead = path.PointAt(std::min(1.0f, k + 0.01f));
                // LookAt works with world points, so a local path goes through the parent; without
                // a parent both spaces agree.
                glm::vec3 worldAhead = local && tp->Parent() ? tp->Parent()->TransformPoint(ahead) : ahead;
                glm::vec3 worldP = local && tp->Parent() ? tp->Parent()->TransformPoint(p) : p;
                // Points this close give no usable direction. At k = 1 they coincide, and the
                // transform keeps the facing it already has.
                if (glm::distance(worldAhead, worldP) > 1e-5f) {
                    // Moved first, so that LookAt aims from the new position rather than the
                    // previous one.
                    tp->SetPosition(worldP);
                    tp->LookAt(worldAhead);
                }
            }
            local ? tp->SetLocalPosition(p) : tp->SetPosition(p);
        },
        [walk] { return walk->path.Length(); });
}
} // namespace

Tween& DoMove(Transform& t, const glm::vec3& to, float duration) {
    using Get = decltype([](const Transform& tp, int) { return tp.Position(); });
    using Set = decltype([](Transform& tp, int, const glm::vec3& v) { tp.SetPosition(v); });
    return Between<glm::vec3, Get, Set>(t, 0, to, duration);
}

Tween& DoLocalMove(Transform& t, const glm::vec3& to, float duration) {
    using Get = decltype([](const Transform& tp, int) { return tp.LocalPosition(); });
    using Set = decltype([](Transform& tp, int, const glm::vec3& v) { tp.SetLocalPosition(v); });
    return Between<glm::vec3, Get, Set>(t, 0, to, duration);
}

Tween& DoMoveAxis(Transform& t, int axis, float to, float duration) {
    using Get = decltype([](const Transform& tp, int a) { return tp.Position()[a]; });
    using Set = decltype([](Transform& tp, int a, float v) {
        // The position is read afresh on each step and one component replaced, so other tweens can
        // drive the other axes meanwhile. The axis indexes the vector directly and must be 0 to 2.
        glm::vec3 p = tp.Position();
        p[a] = v;
        tp.SetPosition(p);
    });
    return Between<float, Get, Set>(t, axis, to, duration);
}

Tween& DoLocalMoveAxis(Transform& t, int axis, float to, float duration) {
    using Get = decltype([](const Transform& tp, int a) { return tp.LocalPosition()[a]; });
    using Set = decltype([](Transform& tp, int a, float v) {
        glm::vec3 p = tp.LocalPosition();
        p[a] = v;
        tp.SetLocalPosition(p);
    });
    return Between<float, Get, Set>(t, axis, to, duration);
}

Tween& DoRotate(Transform& t, const glm::vec3& eulerDegrees, float duration) {
    return Rotation(t, false, Transform::FromEuler(eulerDegrees), duration);
}

Tween& DoLocalRotate(Transform& t, const glm::vec3& eulerDegrees, float duration) {
    return Rotation(t, true, Transform::FromEuler(eulerDegrees), duration);
}

Tween& DoLocalRotateBy(Transform& t, const glm::vec3& axis, float degrees, float duration) {
    auto from = std::make_shared<glm::quat>();
    Transform* tp = &t;
    // angleAxis expects a unit axis. A zero vector has no direction to normalise, so the axis must
    // have some length.
    glm::vec3 unit = glm::normalize(axis);
    return ManagerOf(t).Create(
        &t, LifetimeOf(t), duration, [from, tp] { *from = tp->LocalRotation(); },
        [from, tp, unit, degrees](float k) {
            // Scaling the angle instead of blending two rotations is what allows full turns: 720
            // degrees at k = 0.25 is 180. Multiplying on the right turns about the object's own
            // axis as it stood at the start.
            tp->SetLocalRotation(*from * glm::angleAxis(glm::radians(degrees * k), unit));
        },
        [degrees] { return std::abs(degrees); });
}

Tween& DoLookAt(Transform& t, const glm::vec3& point, float duration) {
    // values: [0] the point, [1] the start rotation, [2] the end rotation.
    Tween& tween = ManagerOf(t).Create(&t, LifetimeOf(t), duration);
    tween.values[0] = glm::vec4(point, 0.0f);
    Tween* self = &tween;
    Transform* tp = &t;
    return tween.Bind(
        [self, tp] {
            const glm::quat from = tp->Rotation();
            const glm::vec3 keep = tp->Position();
            // The transform is really turned here to learn the end rotation, then put back. The
            // old rotation must be read before this line, and the new one before the restore.
            tp->LookAt(glm::vec3(self->values[0]));
            StoreQuat(self->values[1], from);
            StoreQuat(self->values[2], tp->Rotation());
            tp->SetPosition(keep);
            tp->SetRotation(from);
        },
        [self, tp](float k) { tp->SetRotation(glm::slerp(LoadQuat(self->values[1]), LoadQuat(self->values[2]), k)); },
        [self] { return AngleBetween(self->values[1], self->values[2]); });
}

Tween& DoScale(Transform& t, float to, float duration) { return DoScale(t, glm::vec3(to), duration); }

Tween& DoScale(Transform& t, const glm::vec3& to, float duration) {
    using Get = decltype([](const Transform& tp, int) { return tp.LocalScale(); });
    using Set = decltype([](Transform& tp, int, const glm::vec3& v) { tp.SetLocalScale(v); });
    return Between<glm::vec3, Get, Set>(t, 0, to, duration);
}

Tween& DoPath(Transform& t, const std::vector<glm::vec3>& waypoints, float duration, PathType type, int resolution,
              bool faceAlongPath) {
    return PathTween(t, false, waypoints, duration, type, resolution, faceAlongPath);
}

Tween& DoLocalPath(Transform& t, const std::vector<glm::vec3>& waypoints, float duration, PathType type,
                   int resolution) {
    return PathTween(t, true, waypoints, duration, type, resolution, false);
}

// The transform's address is the target that the transform tweens above pass to Create, which is
// how they are matched here.
int KillTweens(Transform& t, bool complete) { return ManagerOf(t).Kill(&t, complete); }

Tween& DoFloat(TweenManager& tweens, const void* target, std::weak_ptr<char> lifetime, std::function<float()> get,
               std::function<void(float)> set, float to, float duration) {
    // Shared, because the three callbacks are separate objects that must see the same start value.
    // The getter runs when the tween begins, not here.
    auto from = std::make_shared<float>();
    return tweens.Create(
        target, std::move(lifetime), duration, [from, get = std::move(get)] { *from = get(); },
        [from, set = std::move(set), to](float k) { set(*from + (to - *from) * k); },
        [from, to] { return std::abs(to - *from); });
}

Tween& DoColor(TweenManager& tweens, const void* target, std::weak_ptr<char> lifetime,
               std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set, const glm::vec4& to,
               float duration) {
    // The blend and the distance both cover all four channels, so fading only alpha from 1 to 0
    // measures 1.
    auto from = std::make_shared<glm::vec4>();
    return tweens.Create(
        target, std::move(lifetime), duration, [from, get = std::move(get)] { *from = get(); },
        [from, set = std::move(set), to](float k) { set(glm::mix(*from, to, k)); },
        [from, to] { return glm::distance(*from, to); });
}

} // namespace engine
