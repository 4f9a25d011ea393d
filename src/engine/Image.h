#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/Graphic.h"

namespace engine {

// A sprite (or a plain colour without one), optionally filled in part.
class Image : public Cloneable<Image, Graphic> {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Rectangle: the whole rectangle. Ellipse: the ellipse inscribed in it (round
    // buttons, a wheel); its fill is radial about the centre whatever the method, so a
    // filled ellipse is a slice of a pie.
    enum class Shape { Rectangle, Ellipse };

    std::string sprite;              // asset name; empty draws a plain rectangle
    glm::vec2 spriteSize{0.0f};      // the sprite's pixel size, set by whoever assigns it
    Type type = Type::Simple;
    Shape shape = Shape::Rectangle;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom,
    // 1 right, 2 top, 3 left (where the fill starts).
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // A plain rectangle's rounded corners, in reference pixels (0: square), and the
    // colour of a thin edge around it (alpha 0: none).
    float cornerRadius = 0.0f;
    glm::vec4 edgeColor{0.0f};

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();

private:
    float _fillAmount = 1.0f;
};

} // namespace engine
