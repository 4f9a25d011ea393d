#pragma once

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}

// The camera turntable around the landmark. Its orbit and drag come with the
// cameras; the game manager enables it when a building is complete, and until the
// cameras land enabling it moves nothing.
class RotateAround : public engine::Behaviour {
public:
    // Puts the camera at the building's authored viewpoint ("CameraPosition"),
    // facing its pivot ("RotatePoint"). A building without them keeps the view.
    void FrameBuilding(engine::GameObject& building);
};
