#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {

class World;

// The root of a screen overlay. Its children are laid out in reference pixels
// (a 1080 x 1920 portrait screen by default) and scaled to the real screen.
//
// Scale rule: with w = screen width / reference width and h = screen height /
// reference height, the scale factor is 2^lerp(log2 w, log2 h, match), where
// match = matchWidthOrHeight (0 follows the width, 1 the height, 0.5 the
// geometric mean). The canvas then spans screen size / scale factor reference
// pixels, so anchored elements keep to the edges of any window shape.
class Canvas : public Cloneable<Canvas, Behaviour> {
public:
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.5f;
    // Canvases are drawn in increasing order; later ones lie on top.
    int sortingOrder = 0;
    // The player's UI size on top of the fitted scale (1 = as designed).
    float userScale = 1.0f;

    static float ScaleFactorFor(const glm::vec2& screen, const glm::vec2& reference, float match);
    float ScaleFactor() const;
    // The canvas size in reference pixels.
    glm::vec2 Size() const;

    void OnEnable() override;
    void OnDisable() override;

    // Enabled canvases on active objects, bottom first.
    static std::vector<Canvas*> Active(const World& world);

private:
    std::uint64_t _order = 0;
};

} // namespace engine
