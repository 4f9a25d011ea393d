/*
 * Turns by unscaled time, wrapping the angle within one full turn to keep float precision.
 */
#include "world/LoadingSpinner.h"

#include "engine/GameObject.h"
#include "engine/World.h"

#include <cmath>

void LoadingSpinner::Update() {
    _angle = std::fmod(_angle + degreesPerSecond * world().time().unscaledDeltaTime, 360.0f);
    transform().SetLocalEulerAngles({0.0f, 0.0f, _angle});
}
