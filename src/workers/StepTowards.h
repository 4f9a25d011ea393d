#pragma once

#include "engine/Transform.h"

#include <glm/glm.hpp>

namespace Helpers {

// A waypoint counts as reached closer than this.
inline constexpr float reachDistance = 0.1f;

// Moves `t` in a straight line towards `target` by at most `maxStep`; true when it is
// then closer than the reach distance.
inline bool StepTowards(engine::Transform& t, const glm::vec3& target, float maxStep) {
    const glm::vec3 here = t.Position();
    const glm::vec3 toGo = target - here;
    const float distance = glm::length(toGo);
    if (distance <= maxStep) {
        if (distance > 0.0f) { // a worker waiting on its spot stays put without moving its children
            t.SetPosition(target);
        }
        return true;
    }
    const glm::vec3 next = here + toGo * (maxStep / distance);
    t.SetPosition(next);
    return glm::length(target - next) < reachDistance;
}

} // namespace Helpers
