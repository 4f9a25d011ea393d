#pragma once

#include "engine/Image.h"

#include <glm/glm.hpp>
#include <vector>

namespace frontend {

// The part of an image's rectangle that its fill shows, as triangles in
// rectangle-local coordinates (0..1, y up). A simple image is the whole
// rectangle; a filled one is cut by its fill method, origin and amount.
class FillShape {
public:
    static std::vector<glm::vec2> Triangles(const engine::Image& image);
    static std::vector<glm::vec2> Triangles(engine::Image::Type type, engine::Image::FillMethod method,
                                            int origin, bool clockwise, float amount);
    // The inscribed ellipse, whole (simple) or as the slice its radial fill shows.
    static std::vector<glm::vec2> Ellipse(engine::Image::Type type, int origin, bool clockwise, float amount);
    // Area of a triangle list (for tests: a fill of f covers f of the rectangle).
    static float Area(const std::vector<glm::vec2>& triangles);
};

} // namespace frontend
