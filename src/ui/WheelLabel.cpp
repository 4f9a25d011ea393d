/*
 * Places a label on the wheel's rim from the wheel's current z turn, moving the label but not
 * rotating it.
 */
#include "ui/WheelLabel.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"

#include <cmath>
#include <glm/glm.hpp>

namespace UiScripts {

void WheelLabel::LateUpdate() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (wheel == nullptr || rect == nullptr) {
        return;
    }
    const float a = glm::radians(angle + wheel->LocalEulerAngles().z);
    // A sum of 0 degrees gives (0, radius), the top; 90 gives (-radius, 0), the left.
    rect->SetAnchoredPosition({-radius * std::sin(a), radius * std::cos(a)});
}

} // namespace UiScripts
