/*
 * Drives a graphic's colour from the time since it was shown, in a repeating ramp.
 */
#include "ui/ColorFade.h"

#include "engine/Graphic.h"
#include "engine/World.h"

#include <cmath>

void ColorFade::OnEnable() {
    _since = world().time().time;
    if (material != nullptr) {
        material->color = startColor;
    }
}

void ColorFade::OnDisable() {
    if (material != nullptr) {
        material->color = startColor;
    }
}

void ColorFade::Update() {
    if (material == nullptr) {
        return;
    }
    // The remainder makes a sawtooth: 2 s after showing, 0.5 s remain and t is about 0.33.
    const double t = std::fmod(world().time().time - _since, static_cast<double>(fadeSeconds)) / fadeSeconds;
    material->color = glm::mix(startColor, endColor, static_cast<float>(t));
}
