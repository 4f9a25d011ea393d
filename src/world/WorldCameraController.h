#pragma once

#include "engine/Behaviour.h"
#include "engine/Routine.h"

#include <glm/glm.hpp>

namespace engine {
class Transform;
}

// The world viewer's turntable: once the landmark is shown the camera hangs from a
// pivot at its centre, and a horizontal drag or the arrow keys turn it all the way
// round, eased. A finger held still freezes the easing until it moves or lifts.
class WorldCameraController : public engine::Behaviour {
public:
    engine::Transform* camRotator = nullptr; // the pivot, placed by the viewer
    float desiredRot = 0.0f;                 // degrees about the vertical axis
    float rotSpeed = 150.0f;                 // degrees per second
    float damping = 10.0f;

    void Start() override;
    void Update() override;
    bool Ready() const { return _ready; }

private:
    engine::Routine Setup();

    bool _ready = false;
    bool _mIsSwiping = false;
    glm::vec2 _mStartingTouch{0.0f};
};
