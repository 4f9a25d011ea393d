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

    // The control a pointer on this UI object operates: the nearest object at or
    // above it (within its canvas) with an active control, preferring an
    // interactable one when an object carries several (a slider set from code
    // with a button for clicks). Nullptr when there is none.
    static Selectable* ControlOf(const GameObject& object);
};

} // namespace engine
