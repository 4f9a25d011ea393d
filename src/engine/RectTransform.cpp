/*
 * Maps a UI object's anchored position onto the x and y of its Transform, keeping no copy.
 */
#include "engine/RectTransform.h"

#include "engine/Transform.h"

namespace engine {

glm::vec2 RectTransform::AnchoredPosition() const { return glm::vec2(transform().LocalPosition()); }

void RectTransform::SetAnchoredPosition(const glm::vec2& position) {
    // The depth has to survive a move in the plane.
    glm::vec3 p = transform().LocalPosition();
    transform().SetLocalPosition(glm::vec3(position, p.z));
}

} // namespace engine
