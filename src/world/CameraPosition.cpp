/*
 * Places the main camera at the authored viewpoint on each enabling, and leaves it alone when
 * either is missing.
 */
#include "world/CameraPosition.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/World.h"

void CameraPosition::OnEnable() {
    engine::Camera* main = engine::Camera::Main(world());
    if (main == nullptr || cameraPosition == nullptr) {
        return;
    }
    main->transform().SetPosition(cameraPosition->Position());
    main->transform().SetRotation(cameraPosition->Rotation());
}
