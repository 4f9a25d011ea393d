/*
 * Sweeps the band across its control on a repeating clock. Update advances the clock and turns it
 * into `location`, and Place turns that into a position and shows or hides the band.
 */
#include "ui/ShinyEffect.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/World.h"

#include <algorithm>

namespace Helpers {

void ShinyEffect::Restart() {
    _clock = 0.0f;
    location = 0.0f;
    Place();
}

void ShinyEffect::Update() {
    if (shine == nullptr) {
        return;
    }
    if (!playing) {
        if (shine->gameObject().ActiveSelf()) {
            shine->gameObject().SetActive(false);
        }
        return;
    }
    _clock += static_cast<float>(world().time().deltaTime);
    const float cycle = sweepSeconds + pauseSeconds;
    if (_clock >= cycle) {
        _clock -= cycle;
    }
    // With the default times a cycle lasts 2.8 s: at 0.3 s the location is 0.5, and from 0.6 s on
    // it is held at 1, which Place takes as the pause.
    location = sweepSeconds > 0.0f ? std::min(1.0f, _clock / sweepSeconds) : 1.0f;
    Place();
}

void ShinyEffect::Place() {
    if (shine == nullptr) {
        return;
    }
    const bool sweeping = playing && location < 1.0f;
    if (shine->gameObject().ActiveSelf() != sweeping) {
        shine->gameObject().SetActive(sweeping);
    }
    const auto* own = gameObject().GetComponent<engine::RectTransform>();
    const float width = own != nullptr ? own->sizeDelta.x : 0.0f;
    const float span = width + shine->sizeDelta.x * 2.0f;
    glm::vec3 at = shine->transform().LocalPosition();
    // A control 100 wide with a band 20 wide gives a span of 140, so x runs from -70 to 70.
    at.x = -0.5f * span + span * location;
    shine->transform().SetLocalPosition(at);
}

} // namespace Helpers
