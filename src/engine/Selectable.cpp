/*
 * Finds the control that a pointer on a UI object operates by walking up the transform parents,
 * and asks for the world's PointerDispatcher when a control is enabled.
 */
#include "engine/Selectable.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/PointerDispatcher.h"

namespace engine {

void Selectable::OnEnable() { PointerDispatcher::Of(world()); }

Selectable* Selectable::ControlOf(const GameObject& object) {
    for (const Transform* t = &object.transform(); t != nullptr; t = t->Parent()) {
        Selectable* found = nullptr;
        for (Selectable* s : t->gameObject().GetComponents<Selectable>()) {
            if (!s->IsActiveAndEnabled()) {
                continue;
            }
            if (s->interactable) {
                return s;
            }
            // The first non-interactable control is a fallback for this object and hides controls
            // higher up.
            if (found == nullptr) {
                found = s;
            }
        }
        if (found != nullptr) {
            return found;
        }
        // Tested last, so controls on the canvas object itself still count.
        if (t->gameObject().GetComponent<Canvas>() != nullptr) {
            break;
        }
    }
    return nullptr;
}

} // namespace engine
