/*
 * Moves the content by wheel or pointer drag, with both paths going through ScrollTo so the offset
 * stays within range. Update also tracks how far a press has travelled, and the list's click
 * handler reads that through Dragged.
 */
#include "world/WorldListScroll.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/UiLayout.h"
#include "engine/World.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kDragSlop = 12.0f; // screen pixels a press may wander and still click
}

float WorldListScroll::MaxOffset() const {
    const auto* viewport = gameObject().GetComponent<engine::RectTransform>();
    if (content == nullptr || viewport == nullptr) {
        return 0.0f;
    }
    // Content 1800 high in a viewport of 1000 can scroll 800; content that fits gives 0.
    return std::max(0.0f, content->sizeDelta.y - viewport->sizeDelta.y);
}

void WorldListScroll::ScrollTo(float offset) {
    _offset = std::clamp(offset, 0.0f, MaxOffset());
    if (content != nullptr) {
        content->SetAnchoredPosition({0.0f, _offset});
    }
}

void WorldListScroll::Update() {
    const engine::Input& input = engine::Input::Of(world());
    const auto rect = engine::UiLayout::ScreenRect(gameObject());
    if (!rect) {
        return;
    }
    const auto* viewport = gameObject().GetComponent<engine::RectTransform>();
    // Converts pointer pixels to layout units: a viewport of 1000 units drawn 500 pixels high
    // gives 0.5, so a 10-pixel drag scrolls 20 units.
    const float pixelsPerUnit =
        viewport != nullptr && viewport->sizeDelta.y > 0.0f ? rect->Size().y / viewport->sizeDelta.y : 1.0f;
    const bool over = rect->Contains(input.MousePosition());
    if (over && input.ScrollDelta() != 0.0f) {
        ScrollTo(_offset - input.ScrollDelta() * wheelStep);
    }
    if (input.GetMouseButtonDown(0)) {
        _dragging = over;
        _dragged = false;
        _travel = 0.0f;
    }
    if (_dragging && input.GetMouseButton(0)) {
        const float dy = input.MouseDelta().y; // up on the screen moves the list up
        // Travel adds up path length, so 7 pixels up and 7 back count as 14 and pass the slop.
        _travel += std::abs(dy);
        _dragged = _dragged || _travel > kDragSlop;
        if (pixelsPerUnit > 0.0f) {
            ScrollTo(_offset + dy / pixelsPerUnit);
        }
    }
    if (!input.GetMouseButton(0)) {
        // _dragged is left set on release, so a click handled afterwards can still be refused.
        _dragging = false;
    }
}
