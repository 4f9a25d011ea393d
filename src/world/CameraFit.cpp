/*
 * Solves where a perspective camera must stand, then searches nearby angles for a better view. Fit
 * splits the problem into a horizontal and a vertical axis, lets AxisFit gather the limits the
 * points set on each, and takes the camera depth that satisfies both. It then measures how large
 * the subject appears and how many points its box hides. Best calls Fit for a grid of yaws and
 * pitches and compares those two results. A pose counts only when its ok flag is set.
 */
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
    // A point is inside when low * (depth - z) <= side - c <= high * (depth - z), for a camera at
    // side c and depth z. These two maxima keep the tightest limit on each edge.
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
// Whether the segment from `from` to `to` passes through the box (slab test).
bool SegmentHitsBox(const glm::vec3& from, const glm::vec3& to, const glm::vec3& lo, const glm::vec3& hi) {
    float enter = 0.0f;
    float leave = 1.0f;
    const glm::vec3 d = to - from;
    for (int k = 0; k < 3; ++k) {
        // A segment parallel to this slab would divide by almost zero, so it only has to start
        // between the two faces.
        if (std::abs(d[k]) < 1e-6f) {
            if (from[k] < lo[k] || from[k] > hi[k]) {
                return false;
            }
            continue;
        }
        float t0 = (lo[k] - from[k]) / d[k];
        float t1 = (hi[k] - from[k]) / d[k];
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) {
            return false;
        }
    }
    return true;
}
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
    // Needs a view that is not straight up or down: there the cross product is zero and cannot be
    // normalized.
    const glm::vec3 r = glm::normalize(glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), f));
    const glm::vec3 u = glm::cross(f, r);
    const float tanY = std::tan(glm::radians(view.fieldOfView) * 0.5f);
    const float tanX = tanY * view.aspect;
    const glm::vec2 lo(view.area.x, view.area.y);
    const glm::vec2 hi(view.area.z, view.area.w);
    const glm::vec2 inset = (hi - lo) * view.margin;
    // Maps a screen fraction to a view tangent: 0 gives -t, 0.5 gives 0 and 1 gives t.
    auto tangent = [](float at, float t) { return (2.0f * at - 1.0f) * t; };
    const Axis ax{tangent(lo.x + inset.x, tanX), tangent(hi.x - inset.x, tanX)};
    const Axis ay{tangent(lo.y + inset.y, tanY), tangent(hi.y - inset.y, tanY)};
    // A margin of 0.5 or more, or an empty area, leaves no room to fit into, and ok stays false.
    if (ax.high <= ax.low || ay.high <= ay.low) {
        return pose;
    }
    AxisFit fx;
    AxisFit fy;
    for (const glm::vec3& p : points) {
        const float depth = glm::dot(p, f);
        fx.Add(glm::dot(p, r), depth, ax);
        fy.Add(glm::dot(p, u), depth, ay);
    }
    // The smaller depth lies further back, so the axis needing more distance decides and the other
    // is centred in its slack.
    const float cz = std::min(fx.Depth(ax), fy.Depth(ay));
    pose.position = fx.Side(ax, cz) * r + fy.Side(ay, cz) * u + cz * f;
    pose.forward = f;
    // The subject's extent on screen, in tangents of the view.
    glm::vec2 lo2(std::numeric_limits<float>::max());
    glm::vec2 hi2(-std::numeric_limits<float>::max());
    pose.ok = true;
    for (const glm::vec3& p : view.subject.empty() ? points : view.subject) {
        const glm::vec3 d = p - pose.position;
        const float depth = glm::dot(d, f);
        // The subject may hold points that were not fitted, so one can lie level with the camera
        // or behind it, where the division has no meaning.
        if (depth <= 0.0f) {
            pose.ok = false;
            return pose;
        }
        const glm::vec2 t(glm::dot(d, r) / depth, glm::dot(d, u) / depth);
        lo2 = glm::min(lo2, t);
        hi2 = glm::max(hi2, t);
    }
    pose.share = std::max((hi2.x - lo2.x) / (ax.high - ax.low), (hi2.y - lo2.y) / (ay.high - ay.low));
    if (!view.visible.empty() && !view.subject.empty()) {
        glm::vec3 boxLo(std::numeric_limits<float>::max());
        glm::vec3 boxHi(-std::numeric_limits<float>::max());
        for (const glm::vec3& p : view.subject) {
            boxLo = glm::min(boxLo, p);
            boxHi = glm::max(boxHi, p);
        }
        for (const glm::vec3& p : view.visible) {
            pose.hidden += SegmentHitsBox(pose.position, p, boxLo, boxHi) ? 1 : 0;
        }
    }
    return pose;
}

CameraFit::Pose CameraFit::Best(const std::vector<glm::vec3>& points, const View& view, float yawRange) {
    Pose best = Fit(points, view);
    // A turn away from the authored view must show the subject clearly larger to be taken.
    constexpr float costPerDegree = 0.003f;
    float bestScore = best.ok ? best.share : 0.0f;
    // If the authored view fails, the largest int lets the first usable pose win.
    int bestHidden = best.ok ? best.hidden : std::numeric_limits<int>::max();
    const float pitches[] = {view.pitchDegrees - 8.0f, view.pitchDegrees, view.pitchDegrees + 8.0f,
                             view.pitchDegrees + 16.0f, view.pitchDegrees + 24.0f};
    // The small tolerance keeps the last yaw in spite of rounding. A range of 12 tries -12, -7,
    // -2, 3 and 8, so the authored yaw itself is then covered only by the first Fit.
    for (float dy = -yawRange; dy <= yawRange + 1e-3f; dy += 5.0f) {
        for (float pitch : pitches) {
            View v = view;
            v.yawDegrees = view.yawDegrees + dy;
            v.pitchDegrees = std::clamp(pitch, 12.0f, 50.0f);
            const Pose pose = Fit(points, v);
            if (!pose.ok) {
                continue;
            }
            // The cost counts the requested pitch, before clamping. A turn of 20 degrees scales
            // the share by 0.94, so 0.8 scores 0.752.
            const float turn = std::abs(dy) + std::abs(pitch - view.pitchDegrees);
            const float score = pose.share * (1.0f - costPerDegree * turn);
            // Fewer hidden points win over any gain in size; the score decides only between equal
            // counts.
            if (pose.hidden < bestHidden || (pose.hidden == bestHidden && score > bestScore)) {
                bestScore = score;
                bestHidden = pose.hidden;
                best = pose;
            }
        }
    }
    return best;
}
