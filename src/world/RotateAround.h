#pragma once

#include "engine/Behaviour.h"
#include "engine/Routine.h"

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// The game camera's turntable around the landmark. Once the building stands the camera
// hangs from a pivot at the landmark's centre; a horizontal drag or the arrow keys turn
// it between 30° to one side and 8° to the other of where it started, eased. After a
// completion StartRotating sets it on a slow orbit.
class RotateAround : public engine::Behaviour {
public:
    bool canRotate = false;
    float movingSpeed = 20.0f; // orbit, degrees per second
    float rotSpeed = 60.0f;    // turning by drag or key, degrees per second
    float damping = 5.0f;
    engine::Transform* camRotator = nullptr;
    float desiredRot = 0.0f;
    float minAngle = 0.0f;
    float maxAngle = 0.0f;

    void Start() override;
    void Update() override;

    // The slow orbit after a completion (called by the completion effect).
    void StartRotating() { canRotate = true; }
    // Puts the camera at the building's authored viewpoint ("CameraPosition"),
    // facing its pivot ("RotatePoint"). A building without them keeps the view.
    void FrameBuilding(engine::GameObject& building);

    // The pivot's angle about the vertical axis, folded into -180..180.
    float PivotAngle() const;
    bool Ready() const { return _ready; }

private:
    engine::Routine Setup();
    void Orbit(float dt);
    void Swipe(float dt, float d);

    bool _ready = false;
    bool _mIsSwiping = false;
    glm::vec2 _mStartingTouch{0.0f};
};
