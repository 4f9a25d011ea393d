/*
 * Scales a frame up and back in Update from a single elapsed time, which Pulse resets.
 */
#include "ui/CounterPulse.h"

#include "engine/Transform.h"
#include "engine/World.h"

#include <glm/glm.hpp>

namespace UiScripts {

void CounterPulse::Pulse() {
    // Starting from the present size keeps a pulse that interrupts another from jumping.
    _from = transform().LocalScale().x;
    _elapsed = 0.0f;
    _pulsing = true;
}

void CounterPulse::Update() {
    if (!_pulsing) {
        return;
    }
    _elapsed += static_cast<float>(world().time().deltaTime);
    float scale = 1.0f;
    if (_elapsed < halfSeconds) {
        scale = glm::mix(_from, peak, _elapsed / halfSeconds);
    } else if (_elapsed < 2.0f * halfSeconds) {
        scale = glm::mix(peak, 1.0f, (_elapsed - halfSeconds) / halfSeconds);
    } else {
        // Scale is still 1 here, so the last write ends the pulse at exactly normal size.
        _pulsing = false;
    }
    transform().SetLocalScale(glm::vec3(scale));
}

void CounterPulse::OnDisable() {
    _pulsing = false;
    transform().SetLocalScale(glm::vec3(1.0f));
}

} // namespace UiScripts
