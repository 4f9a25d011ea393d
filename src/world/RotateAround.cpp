/*
 * Moves this object to the building's viewpoint and turns it towards the pivot; if either child is
 * absent, its pose stays as it was.
 */
#include "world/RotateAround.h"

#include "engine/GameObject.h"

void RotateAround::FrameBuilding(engine::GameObject& building) {
    const engine::Transform* viewpoint = building.transform().Find("CameraPosition");
    const engine::Transform* pivot = building.transform().Find("RotatePoint");
    if (viewpoint == nullptr || pivot == nullptr) {
        return;
    }
    transform().SetPosition(viewpoint->Position());
    transform().LookAt(pivot->Position());
}
