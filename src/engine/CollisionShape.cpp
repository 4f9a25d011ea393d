/*
 * Tests world-space boxes and spheres against each other, against points and against rays. The
 * builders move the matrix's scale into half extents or a radius, so the queries can work with
 * unit axes and dot products. Overlaps rejects distant pairs by their bounding spheres, then uses
 * the closest point if a sphere is involved and separating axes for two boxes.
 */
#include "engine/CollisionShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
constexpr float kEpsilon = 1e-6f;

// Splits the matrix columns into directions and lengths. A column too short to normalize gets the
// plain unit axis but keeps its length, so the box turns flat instead of invalid.
void SplitAxes(const glm::mat4& m, std::array<glm::vec3, 3>& axes, glm::vec3& lengths) {
    static const std::array<glm::vec3, 3> kUnit{glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)};
    for (int i = 0; i < 3; ++i) {
        glm::vec3 column(m[i]);
        float len = glm::length(column);
        lengths[i] = len;
        axes[i] = len > kEpsilon ? column / len : kUnit[i];
    }
}

// Boxes are apart if their projections on one of these axes leave a gap, so the first gap found
// settles it.
bool BoxBox(const CollisionShape& a, const CollisionShape& b) {
    // Separating axes: the three faces of each box and their nine cross products.
    glm::mat3 r;
    glm::mat3 absR;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(a.axes[i], b.axes[j]);
            // For parallel edges the cross product is near zero and rounding could fake a gap; the
            // small margin prevents that.
            absR[i][j] = std::fabs(r[i][j]) + kEpsilon;
        }
    }
    glm::vec3 d = b.center - a.center;
    glm::vec3 t(glm::dot(d, a.axes[0]), glm::dot(d, a.axes[1]), glm::dot(d, a.axes[2]));
    const glm::vec3& ea = a.halfExtents;
    const glm::vec3& eb = b.halfExtents;
    for (int i = 0; i < 3; ++i) {
        float ra = ea[i];
        // Half extents of 0.5 reach 0.5 + 0.5 when aligned, so an offset of 1.2 is a gap. With b
        // turned 45 degrees about z, rb is 0.707 and it is not.
        float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::fabs(t[i]) > ra + rb) {
            return false;
        }
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        float rb = eb[j];
        float proj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(proj) > ra + rb) {
            return false;
        }
    }
    // The axis is a's edge i crossed with b's edge j. It has no part along either edge, so only
    // the other two indices count. It is not normalized, as both sides scale alike.
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3;
        int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3;
            int j2 = (j + 2) % 3;
            float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            float proj = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(proj) > ra + rb) {
                return false;
            }
        }
    }
    return true;
}

bool SphereAny(const CollisionShape& sphere, const CollisionShape& other) {
    // A center inside the other shape is its own closest point, at distance 0.
    glm::vec3 p = other.ClosestPoint(sphere.center);
    glm::vec3 d = p - sphere.center;
    return glm::dot(d, d) <= sphere.radius * sphere.radius;
}
} // namespace

CollisionShape CollisionShape::Box(const glm::mat4& m, const glm::vec3& center, const glm::vec3& size) {
    CollisionShape s;
    s.kind = Kind::Box;
    s.center = glm::vec3(m * glm::vec4(center, 1.0f));
    glm::vec3 lengths;
    SplitAxes(m, s.axes, lengths);
    // A size of 2 under a scale of 3 gives a half extent of 3; a negative size gives the same box.
    s.halfExtents = glm::abs(size) * 0.5f * lengths;
    return s;
}

CollisionShape CollisionShape::Sphere(const glm::mat4& m, const glm::vec3& center, float radius) {
    CollisionShape s;
    s.kind = Kind::Sphere;
    s.center = glm::vec3(m * glm::vec4(center, 1.0f));
    glm::vec3 lengths;
    SplitAxes(m, s.axes, lengths);
    // A radius of 0.5 under scales 1, 2 and 3 becomes 1.5.
    s.radius = std::fabs(radius) * std::max({lengths.x, lengths.y, lengths.z});
    s.halfExtents = glm::vec3(s.radius);
    return s;
}

float CollisionShape::BoundingRadius() const { return kind == Kind::Sphere ? radius : glm::length(halfExtents); }

glm::vec3 CollisionShape::ClosestPoint(const glm::vec3& p) const {
    glm::vec3 d = p - center;
    if (kind == Kind::Sphere) {
        float len = glm::length(d);
        // The division is reached only when len exceeds the radius, so len is not zero.
        return len <= radius ? p : center + d * (radius / len);
    }
    glm::vec3 out = center;
    for (int i = 0; i < 3; ++i) {
        // Clamping per axis leaves inside points where they are and pulls outside ones onto the
        // surface.
        float dist = std::clamp(glm::dot(d, axes[i]), -halfExtents[i], halfExtents[i]);
        out += dist * axes[i];
    }
    return out;
}

std::optional<float> CollisionShape::Raycast(const Ray& ray, float maxDistance) const {
    glm::vec3 d = ray.origin - center;
    if (kind == Kind::Sphere) {
        // The unit direction makes the quadratic's leading factor 1. From 5 away, aimed at the
        // center of a sphere of radius 1: b = -5, c = 24, disc = 1, t = 4.
        float b = glm::dot(d, ray.direction);
        float c = glm::dot(d, d) - radius * radius;
        if (c <= 0.0f) {
            return std::nullopt; // starts inside
        }
        float disc = b * b - c;
        // A positive b means the ray starts outside and points away.
        if (b > 0.0f || disc < 0.0f) {
            return std::nullopt;
        }
        float t = -b - std::sqrt(disc);
        return t <= maxDistance ? std::optional<float>(t) : std::nullopt;
    }
    // Each axis bounds the ray between two planes; tMin is the latest entry and tMax the earliest
    // exit.
    float tMin = -std::numeric_limits<float>::infinity();
    float tMax = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        float o = glm::dot(d, axes[i]);
        float dir = glm::dot(ray.direction, axes[i]);
        // A ray parallel to the planes never crosses them: it is outside for good, or this axis
        // sets no limit.
        if (std::fabs(dir) < kEpsilon) {
            if (std::fabs(o) > halfExtents[i]) {
                return std::nullopt;
            }
            continue;
        }
        float t1 = (-halfExtents[i] - o) / dir;
        float t2 = (halfExtents[i] - o) / dir;
        // A negative dir swaps which plane comes first.
        tMin = std::max(tMin, std::min(t1, t2));
        tMax = std::min(tMax, std::max(t1, t2));
        if (tMin > tMax) {
            return std::nullopt;
        }
    }
    // A negative entry means the box is behind the ray or around its start.
    if (tMin < 0.0f || tMin > maxDistance) {
        return std::nullopt;
    }
    return tMin;
}

bool CollisionShape::Overlaps(const CollisionShape& other) const {
    glm::vec3 d = other.center - center;
    float reach = BoundingRadius() + other.BoundingRadius();
    if (glm::dot(d, d) > reach * reach) {
        return false;
    }
    if (kind == Kind::Sphere) {
        return SphereAny(*this, other);
    }
    if (other.kind == Kind::Sphere) {
        return SphereAny(other, *this);
    }
    return BoxBox(*this, other);
}

} // namespace engine
