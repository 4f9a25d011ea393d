/*
 * Copies a button's interactable state to its shine effect on enable and then every frame; without
 * a button the shine does not play.
 */
#include "ui/DisableShinyEffect.h"

#include "engine/Button.h"
#include "ui/ShinyEffect.h"

namespace Helpers {

void DisableShinyEffect::OnEnable() {
    Follow();
    if (_shinyEffectForUgui != nullptr) {
        _shinyEffectForUgui->Restart();
    }
}

void DisableShinyEffect::Update() {
    Follow();
}

void DisableShinyEffect::Follow() {
    if (_shinyEffectForUgui != nullptr) {
        _shinyEffectForUgui->playing = _button != nullptr && _button->interactable;
    }
}

} // namespace Helpers
