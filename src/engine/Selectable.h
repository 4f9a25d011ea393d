#pragma once

#include <glm/glm.hpp>

#include "engine/Behaviour.h"

namespace engine {

// A UI control the pointer can operate. A control that is not interactable is
// transparent to the pointer (clicks go to what lies behind it) and drawn in
// its disabled colour.
class Selectable : public Behaviour {
public:
    bool interactable = true;
    glm::vec4 normalColor{1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool IsInteractable() const { return interactable && IsActiveAndEnabled(); }
    glm::vec4 Tint() const { return IsInteractable() ? normalColor : disabledColor; }

    void OnEnable() override;
};

} // namespace engine
