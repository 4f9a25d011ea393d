#include "frontend/FillShape.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace frontend {

namespace {
using Method = engine::Image::FillMethod;

void Rect(std::vector<glm::vec2>& out, glm::vec2 a, glm::vec2 b) {
    out.insert(out.end(), {a, {b.x, a.y}, b, a, b, {a.x, b.y}});
}

// Where a ray from `c` inside the unit square leaves it.
glm::vec2 Boundary(glm::vec2 c, glm::vec2 d) {
    // The nearest border along d wins. Components close to zero are skipped: with the centre on an
    // edge, a ray along that edge may tip outward by rounding, which would give t = 0.
    float t = 1e9f;
    for (int axis = 0; axis < 2; ++axis) {
        if (d[axis] > 1e-6f) {
            t = std::min(t, (1.0f - c[axis]) / d[axis]);
        } else if (d[axis] < -1e-6f) {
            t = std::min(t, -c[axis] / d[axis]);
        }
    }
    return c + d * t;
}

// A pie about `centre` from `start` radians sweeping `sweep` radians (negative = clockwise),
// out to the square's edge, or to the inscribed circle with `round`.
void Pie(std::vector<glm::vec2>& out, glm::vec2 centre, float start, float sweep, bool round = false) {
    const auto edge = [centre, round](float a) {
        const glm::vec2 d{std::cos(a), std::sin(a)};
        return round ? glm::vec2(0.5f) + 0.5f * d : Boundary(centre, d);
    };
    // Finer steps on a circle, whose edge is curved everywhere.
    const float step = glm::radians(round ? 2.0f : 3.0f);
    int steps = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / step)));
    glm::vec2 prev = edge(start);
    for (int i = 1; i <= steps; ++i) {
        float a = start + sweep * static_cast<float>(i) / static_cast<float>(steps);
        glm::vec2 p = edge(a);
        // Corners of the square fall between samples; add them so the area stays exact.
        float mid = start + sweep * (static_cast<float>(i) - 0.5f) / static_cast<float>(steps);
        glm::vec2 m = edge(mid);
        out.insert(out.end(), {centre, prev, m, centre, m, p});
        prev = p;
    }
}

// Where a radial fill starts: at the bottom, right, top or left of the centre.
float RadialStart(int origin) {
    return -glm::half_pi<float>() + glm::half_pi<float>() * static_cast<float>(std::clamp(origin, 0, 3));
}
} // namespace

std::vector<glm::vec2> FillShape::Triangles(const engine::Image& image) {
    if (image.shape == engine::Image::Shape::Ellipse) {
        return Ellipse(image.type, image.fillOrigin, image.fillClockwise, image.FillAmount());
    }
    return Triangles(image.type, image.fillMethod, image.fillOrigin, image.fillClockwise, image.FillAmount());
}

std::vector<glm::vec2> FillShape::Ellipse(engine::Image::Type type, int origin, bool clockwise, float amount) {
    std::vector<glm::vec2> out;
    float f = type == engine::Image::Type::Simple ? 1.0f : std::clamp(std::isnan(amount) ? 0.0f : amount, 0.0f, 1.0f);
    if (f > 0.0f) {
        Pie(out, glm::vec2(0.5f), RadialStart(origin), (clockwise ? -1.0f : 1.0f) * f * glm::two_pi<float>(), true);
    }
    return out;
}

std::vector<glm::vec2> FillShape::Triangles(engine::Image::Type type, Method method, int origin,
                                            bool clockwise, float amount) {
    std::vector<glm::vec2> out;
    float f = std::clamp(std::isnan(amount) ? 0.0f : amount, 0.0f, 1.0f);
    if (type == engine::Image::Type::Simple) {
        Rect(out, {0, 0}, {1, 1});
        return out;
    }
    if (f <= 0.0f) {
        return out;
    }
    float turn = clockwise ? -1.0f : 1.0f;
    switch (method) {
    case Method::Horizontal:
        origin == 1 ? Rect(out, {1.0f - f, 0.0f}, {1, 1}) : Rect(out, {0, 0}, {f, 1.0f});
        break;
    case Method::Vertical:
        origin == 1 ? Rect(out, {0.0f, 1.0f - f}, {1, 1}) : Rect(out, {0, 0}, {1.0f, f});
        break;
    case Method::Radial90: {
        // About a corner: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
        static constexpr glm::vec2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        int o = std::clamp(origin, 0, 3);
        float start =
            glm::half_pi<float>() * static_cast<float>(1 - o) + (clockwise ? 0.0f : -glm::half_pi<float>());
        Pie(out, corners[o], start, turn * f * glm::half_pi<float>());
        break;
    }
    case Method::Radial180: {
        // About the middle of an edge: 0 bottom, 1 left, 2 top, 3 right.
        static constexpr glm::vec2 edges[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        int o = std::clamp(origin, 0, 3);
        float normal = glm::half_pi<float>() * static_cast<float>(1 - o); // pointing into the rectangle
        float start = normal + (clockwise ? glm::half_pi<float>() : -glm::half_pi<float>());
        Pie(out, edges[o], start, turn * f * glm::pi<float>());
        break;
    }
    case Method::Radial360: {
        Pie(out, {0.5f, 0.5f}, RadialStart(origin), turn * f * glm::two_pi<float>());
        break;
    }
    }
    return out;
}

// Adds half the cross product of each triangle, made positive because clockwise pies wind the
// other way. Overlaps count twice, and leftover points that make no triangle are ignored.
float FillShape::Area(const std::vector<glm::vec2>& t) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        glm::vec2 a = t[i + 1] - t[i], b = t[i + 2] - t[i];
        area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return area;
}

} // namespace frontend
