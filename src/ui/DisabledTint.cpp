/*
 * Remembers the original colours of the graphics below a control and recolours them whenever its
 * interactable flag changes.
 */
#include "ui/DisabledTint.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Selectable.h"

namespace UiScripts {

void DisabledTint::Start() {
    _control = gameObject().GetComponent<engine::Selectable>();
    for (engine::Graphic* g : gameObject().GetComponentsInChildren<engine::Graphic>(true)) {
        if (&g->gameObject() != &gameObject()) {
            _graphics.emplace_back(g, g->color);
        }
    }
    // Assuming an enabled control makes the call below dim only if it starts disabled.
    _shownInteractable = true;
    LateUpdate();
}

void DisabledTint::LateUpdate() {
    const bool interactable = _control == nullptr || _control->interactable;
    if (interactable != _shownInteractable) {
        Apply(interactable);
    }
}

void DisabledTint::Apply(bool interactable) {
    _shownInteractable = interactable;
    for (auto& [graphic, color] : _graphics) {
        // Working from the stored colour keeps repeated dimming from adding up: opaque white
        // becomes 0.8 grey with alpha 0.45.
        graphic->color = interactable ? color : glm::vec4(glm::vec3(color) * 0.8f, color.a * disabledAlpha);
    }
}

} // namespace UiScripts
