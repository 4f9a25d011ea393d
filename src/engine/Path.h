#pragma once

#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace engine {

enum class PathType { Linear, CatmullRom };

// A polyline through waypoints (straight or Catmull-Rom), walked by arc length
// so that a tween along it moves at constant speed.
class Path {
public:
    Path() = default;
    // resolution: samples per segment for curved paths.
    Path(std::vector<glm::vec3> points, PathType type, int resolution = 10);
    // The same path through `first` and then `rest`, made again in the storage this one
    // already holds: a tween that walks a new path each trip allocates nothing.
    void Rebuild(const glm::vec3& first, std::span<const glm::vec3> rest, PathType type, int resolution = 10);

    float Length() const { return _cumulative.empty() ? 0.0f : _cumulative.back(); }
    // Point at a fraction [0, 1] of the length.
    glm::vec3 PointAt(float fraction) const;
    const std::vector<glm::vec3>& Samples() const { return _samples; }

    // Uniform Catmull-Rom between p1 and p2.
    static glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                                float t);

private:
    void Measure();

    std::vector<glm::vec3> _samples;
    std::vector<float> _cumulative;
};

} // namespace engine
