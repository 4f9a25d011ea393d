#include "world/CameraFit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
struct Axis {
    float low;  // tangent of the area's lower (left or bottom) edge, signed
    float high; // tangent of its upper (right or top) edge
};

// Camera offset along one screen axis and the deepest it may stand, from the points'
// coordinates along that axis (`side`) and the view axis (`depth`).
struct AxisFit {
    float maxA = -std::numeric_limits<float>::max(); // max(side - high * depth)
    float maxB = -std::numeric_limits<float>::max(); // max(low * depth - side)
    void Add(float side, float depth, const Axis& a) {
        maxA = std::max(maxA, side - a.high * depth);
        maxB = std::max(maxB, a.low * depth - side);
    }
    // The camera's depth coordinate that just fits this axis.
    float Depth(const Axis& a) const { return -(maxA + maxB) / (a.high - a.low); }
    // The side offset centred in what `depth` allows.
    float Side(const Axis& a, float depth) const {
        const float lo = maxA + a.high * depth;
        const float hi = a.low * depth - maxB;
        return 0.5f * (lo + hi);
    }
};
} // namespace

glm::vec3 CameraFit::Forward(float yawDegrees, float pitchDegrees) {
    const float yaw = glm::radians(yawDegrees);
    const float pitch = glm::radians(pitchDegrees);
    return {std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
}

CameraFit::Pose CameraFit::Fit(const std::vector<glm::vec3>& points, const View& view) {
    Pose pose;
    if (points.empty()) {
        return pose;
    }
    const glm::vec3 f = Forward(view.yawDegrees, view.pitchDegrees);
    const glm::vec3 r = glm::normalize(glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), f));
    const glm::vec3 u = glm::cross(f, r);
    const float tanY = std::tan(glm::radians(view.fieldOfView) * 0.5f);
    const float tanX = tanY * view.aspect;
    const glm::vec2 lo(view.area.x, view.area.y);
    const glm::vec2 hi(view.area.z, view.area.w);
    const glm::vec2 inset = (hi - lo) * view.margin;
    auto tangent = [](float at, float t) { return (2.0f * at - 1.0f) * t; };
    const Axis ax{tangent(lo.x + inset.x, tanX), tangent(hi.x - inset.x, tanX)};
    const Axis ay{tangent(lo.y + inset.y, tanY), tangent(hi.y - inset.y, tanY)};
    if (ax.high <= ax.low || ay.high <= ay.low) {
        return pose;
    }
    AxisFit fx;
    AxisFit fy;
    glm::vec3 centre(0.0f);
    for (const glm::vec3& p : points) {
        const float depth = glm::dot(p, f);
        fx.Add(glm::dot(p, r), depth, ax);
        fy.Add(glm::dot(p, u), depth, ay);
        centre += p;
    }
    centre /= static_cast<float>(points.size());
    const float cz = std::min(fx.Depth(ax), fy.Depth(ay));
    pose.position = fx.Side(ax, cz) * r + fy.Side(ay, cz) * u + cz * f;
    pose.forward = f;
    pose.depth = glm::dot(view.focus.value_or(centre) - pose.position, f);
    pose.ok = pose.depth > 0.0f;
    return pose;
}

CameraFit::Pose CameraFit::Best(const std::vector<glm::vec3>& points, const View& view, float yawRange) {
    Pose best = Fit(points, view);
    // A turn away from the authored view must bring the site clearly closer to be taken.
    constexpr float costPerDegree = 0.004f;
    float bestScore = best.ok ? best.depth : std::numeric_limits<float>::max();
    const float pitches[] = {view.pitchDegrees - 8.0f, view.pitchDegrees, view.pitchDegrees + 8.0f,
                             view.pitchDegrees + 16.0f, view.pitchDegrees + 24.0f};
    for (float dy = -yawRange; dy <= yawRange + 1e-3f; dy += 5.0f) {
        for (float pitch : pitches) {
            View v = view;
            v.yawDegrees = view.yawDegrees + dy;
            v.pitchDegrees = std::clamp(pitch, 12.0f, 50.0f);
            const Pose pose = Fit(points, v);
            if (!pose.ok) {
                continue;
            }
            const float turn = std::abs(dy) + std::abs(pitch - view.pitchDegrees);
            const float score = pose.depth * (1.0f + costPerDegree * turn);
            if (score < bestScore) {
                bestScore = score;
                best = pose;
            }
        }
    }
    return best;
}
