/*
 * Runs the click listeners from code while the button is interactable.
 */
#include "engine/Button.h"

namespace engine {

bool Button::Click() {
    if (!IsInteractable()) {
        return false;
    }
    onClick.Invoke();
    return true;
}

} // namespace engine
