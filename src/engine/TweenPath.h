#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/Path.h"

namespace engine {

// What a path tween walks: its waypoints, the path through them from where the tween
// begins, and how to walk it. The TweenManager lends one to a path tween and takes it
// back when the tween ends, so that a vehicle's next trip reuses the storage.
struct TweenPath {
    std::vector<glm::vec3> waypoints;
    Path path;
    PathType type = PathType::Linear;
    int resolution = 10;
    bool local = false;
    bool face = false;
};

} // namespace engine
