#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/Path.h"
#include "engine/Tween.h"

namespace engine {

class Transform;
class TweenManager;

// Tweens of a transform. Each one belongs to the transform: killing the
// transform's tweens or destroying its object stops it.
Tween& DoMove(Transform& t, const glm::vec3& to, float duration);
Tween& DoLocalMove(Transform& t, const glm::vec3& to, float duration);
// axis: 0 = x, 1 = y, 2 = z.
Tween& DoMoveAxis(Transform& t, int axis, float to, float duration);
Tween& DoLocalMoveAxis(Transform& t, int axis, float to, float duration);
// To world Euler angles in degrees (shortest turn).
Tween& DoRotate(Transform& t, const glm::vec3& eulerDegrees, float duration);
Tween& DoLocalRotate(Transform& t, const glm::vec3& eulerDegrees, float duration);
// Turns by an angle about a local axis (may exceed a half turn).
Tween& DoLocalRotateBy(Transform& t, const glm::vec3& axis, float degrees, float duration);
Tween& DoLookAt(Transform& t, const glm::vec3& point, float duration);
Tween& DoScale(Transform& t, float to, float duration);
Tween& DoScale(Transform& t, const glm::vec3& to, float duration);
// Follows waypoints from the current position; optionally faces along the path.
Tween& DoPath(Transform& t, const std::vector<glm::vec3>& waypoints, float duration, PathType type = PathType::Linear,
              int resolution = 10, bool faceAlongPath = false);
Tween& DoLocalPath(Transform& t, const std::vector<glm::vec3>& waypoints, float duration,
                   PathType type = PathType::Linear, int resolution = 10);
int KillTweens(Transform& t, bool complete = false);

// Tweens of any value reached through a getter and a setter (UI fill amounts,
// colours, counters). target is what KillTweens(manager, target) matches; the
// tween stops when lifetime expires.
Tween& DoFloat(TweenManager& tweens, const void* target, std::weak_ptr<char> lifetime, std::function<float()> get,
               std::function<void(float)> set, float to, float duration);
Tween& DoColor(TweenManager& tweens, const void* target, std::weak_ptr<char> lifetime,
               std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set, const glm::vec4& to,
               float duration);

} // namespace engine
