#pragma once

#include <array>
#include <glm/glm.hpp>
#include <optional>

#include "engine/Camera.h"

namespace engine {

// A collider's volume in world space: an oriented box or a sphere. Boxes take
// the rotation and (per-axis) scale of their transform; spheres take the
// largest axis scale.
struct CollisionShape {
    enum class Kind { Box, Sphere };
    Kind kind = Kind::Box;
    glm::vec3 center{0.0f};
    std::array<glm::vec3, 3> axes{glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)}; // unit length
    glm::vec3 halfExtents{0.5f}; // boxes
    float radius = 0.5f;         // spheres

    static CollisionShape Box(const glm::mat4& localToWorld, const glm::vec3& center, const glm::vec3& size);
    static CollisionShape Sphere(const glm::mat4& localToWorld, const glm::vec3& center, float radius);

    // Radius of a sphere around center holding the whole shape.
    float BoundingRadius() const;
    glm::vec3 ClosestPoint(const glm::vec3& p) const;
    // Distance along a ray with a unit direction to where it enters the shape;
    // nothing for a ray that starts inside or misses within maxDistance.
    std::optional<float> Raycast(const Ray& ray, float maxDistance) const;
    // Touching counts as overlapping.
    bool Overlaps(const CollisionShape& other) const;
};

} // namespace engine
