#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace engine {

// The rectangle of a UI object inside its parent's rectangle. Anchors and
// pivot are fractions of the parent's size; sizeDelta is what the rectangle
// adds to the distance between its anchors (its plain size when the anchors
// meet). The anchored position (offset of the pivot from the anchor point) IS
// the x and y of the object's Transform local position, and the Transform's
// local scale scales the rectangle about its pivot (children included), so
// transform tweens move and pulse UI elements.
class RectTransform : public Cloneable<RectTransform, Component> {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100.0f};

    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(const glm::vec2& position);

    // Stretches over the whole parent.
    void Stretch() {
        anchorMin = glm::vec2(0.0f);
        anchorMax = glm::vec2(1.0f);
        sizeDelta = glm::vec2(0.0f);
    }
};

} // namespace engine
