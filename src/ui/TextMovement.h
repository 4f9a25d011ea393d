#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Camera;
}

// A floating "$" text over the building: when shown it turns to face the
// camera, rises one unit per second along its own up axis and switches itself
// off after a moment, shorter on later landmarks, where bricks come faster.
class TextMovement : public engine::Cloneable<TextMovement, engine::Behaviour> {
public:
    // Seconds a text stays up on the landmark at this position of the order.
    static float LifetimeOn(int workingIndex);

    void OnEnable() override;
    void LateUpdate() override;

private:
    engine::Camera* _mainCam = nullptr;
    // Its own countdown rather than a scheduled call: a crew shows a text per placed
    // item, and a scheduled call is an allocation each time.
    double _hideAt = 0.0;
};
