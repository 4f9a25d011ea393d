/*
 * Turns control points into a chain of straight samples and records the distance travelled up to
 * each one. PointAt uses those distances, so equal steps in fraction cover equal lengths however
 * unevenly the samples lie. Each change to the samples must therefore end with Measure.
 */
#include "engine/Path.h"

#include <algorithm>

namespace engine {

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the bend between them.
glm::vec3 Path::CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                           float t) {
    float t2 = t * t;
    float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

Path::Path(std::vector<glm::vec3> points, PathType type, int resolution) {
    if (points.empty()) {
        return;
    }
    if (type == PathType::Linear || points.size() < 2) {
        _samples = std::move(points);
        Measure();
        return;
    }
    Rebuild(points.front(), std::span<const glm::vec3>(points).subspan(1), type, resolution);
}

void Path::Rebuild(const glm::vec3& first, std::span<const glm::vec3> rest, PathType type, int resolution) {
    // The arguments must not refer to this path's own samples, which are emptied before the points
    // are read.
    _samples.clear();
    const std::size_t n = rest.size() + 1;
    const auto point = [&](std::size_t i) -> const glm::vec3& { return i == 0 ? first : rest[i - 1]; };
    if (type == PathType::Linear || n < 2) {
        _samples.push_back(first);
        _samples.insert(_samples.end(), rest.begin(), rest.end());
    } else {
        resolution = std::max(1, resolution);
        for (std::size_t i = 0; i + 1 < n; ++i) {
            // The first and last segments lack an outer neighbour, so the end point is used twice.
            const glm::vec3& p0 = point(i == 0 ? 0 : i - 1);
            const glm::vec3& p1 = point(i);
            const glm::vec3& p2 = point(i + 1);
            const glm::vec3& p3 = point(i + 2 < n ? i + 2 : n - 1);
            // Stops short of t = 1, which is where the next segment starts; the last point is
            // added after the loop. Three points at resolution 4 give 2 * 4 + 1 = 9 samples.
            for (int s = 0; s < resolution; ++s) {
                _samples.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(s) / resolution));
            }
        }
        _samples.push_back(point(n - 1));
    }
    Measure();
}

void Path::Measure() {
    _cumulative.assign(_samples.size(), 0.0f);
    for (std::size_t i = 1; i < _samples.size(); ++i) {
        _cumulative[i] = _cumulative[i - 1] + glm::distance(_samples[i - 1], _samples[i]);
    }
}

glm::vec3 Path::PointAt(float fraction) const {
    if (_samples.empty()) {
        return glm::vec3(0.0f);
    }
    float total = Length();
    if (total <= 0.0f || fraction <= 0.0f) {
        return fraction >= 1.0f ? _samples.back() : _samples.front();
    }
    if (fraction >= 1.0f) {
        return _samples.back();
    }
    float want = fraction * total;
    auto it = std::upper_bound(_cumulative.begin(), _cumulative.end(), want);
    std::size_t hi = static_cast<std::size_t>(it - _cumulative.begin());
    // A positive length means at least two samples, so the range is valid. For distances 0, 3, 7
    // and fraction 0.5, want is 3.5, hi is 2, and local is 0.5 / 4 = 0.125.
    hi = std::clamp<std::size_t>(hi, 1, _samples.size() - 1);
    std::size_t lo = hi - 1;
    float span = _cumulative[hi] - _cumulative[lo];
    float local = span > 0.0f ? (want - _cumulative[lo]) / span : 0.0f;
    return glm::mix(_samples[lo], _samples[hi], local);
}

} // namespace engine
