#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Transform;
}

namespace UiScripts {

// A label that rides on a turning wheel without turning itself, so that it stays
// upright and readable: each frame it stands `radius` reference pixels from the wheel's
// centre at `angle` degrees from the top (counter-clockwise, in the wheel's own turn).
// The label is a sibling of the wheel (or of an ancestor) with the same centre.
class WheelLabel : public engine::Behaviour {
public:
    engine::Transform* wheel = nullptr;
    float radius = 0.0f;
    float angle = 0.0f;

    void LateUpdate() override;
    void Start() override { LateUpdate(); }
};

} // namespace UiScripts
