#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Transform;
}

// A viewpoint inside a building asset: when its object becomes active the main camera
// takes its position and rotation. The world viewer reads `cameraPosition` directly.
class CameraPosition : public engine::Behaviour {
public:
    engine::Transform* cameraPosition = nullptr;
    void OnEnable() override;
};
