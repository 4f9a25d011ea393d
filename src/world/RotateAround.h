#pragma once

#include "engine/Behaviour.h"

#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

// The camera turntable around the landmark. The game manager enables it when a
// building is complete: the camera then circles the landmark slowly, always facing it.
class RotateAround : public engine::Behaviour {
public:
    // The slow orbit of a finished landmark.
    float degreesPerSecond = 12.0f;

    // Puts the camera at the building's authored viewpoint ("CameraPosition"),
    // facing its pivot ("RotatePoint"). A building without them keeps the view, and
    // the orbit turns about the point the camera looks at on the ground.
    void FrameBuilding(engine::GameObject& building);
    const glm::vec3& Pivot() const { return _pivot; }

    void Update() override;

private:
    glm::vec3 _pivot{0.0f, 4.0f, 0.0f};
};
