#pragma once

#include <string>

#include "engine/Graphic.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                        LowerCenter, LowerRight };

// A line or block of text laid out in the object's rectangle.
// Labels do not take pointer input unless asked, so a label never hides the
// button under it.
class Text : public Cloneable<Text, Graphic> {
public:
    Text() { raycastTarget = false; }

    std::string text;
    int fontSize = 40; // reference pixels
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
};

} // namespace engine
