#pragma once

#include "engine/Behaviour.h"

namespace engine {
class RectTransform;
}

// Scrolls the world list's content inside its viewport (this object) by the mouse
// wheel and by dragging with the pointer; a drag that moved the list is not a click.
class WorldListScroll : public engine::Behaviour {
public:
    engine::RectTransform* content = nullptr; // anchored at the viewport's top
    float wheelStep = 225.0f;                 // reference pixels per notch: half a card

    void Update() override;
    // Reference pixels scrolled from the top.
    float Offset() const { return _offset; }
    void ScrollTo(float offset);
    // True from the moment a press has moved the list until the next press.
    bool Dragged() const { return _dragged; }

private:
    float MaxOffset() const;

    float _offset = 0.0f;
    float _travel = 0.0f;
    bool _dragging = false;
    bool _dragged = false;
};
