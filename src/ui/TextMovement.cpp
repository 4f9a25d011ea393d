/*
 * Each enabling turns the text and sets a fresh hide time, which LateUpdate checks before moving
 * it, so the same object can be shown again.
 */
#include "ui/TextMovement.h"

#include "economy/DataManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

float TextMovement::LifetimeOn(int workingIndex) {
    if (workingIndex <= 0) {
        return 1.0f;
    }
    return workingIndex <= 2 ? 0.5f : 0.4f;
}

void TextMovement::OnEnable() {
    _mainCam = engine::Camera::Main(world());
    if (_mainCam != nullptr) {
        const engine::Transform& cam = _mainCam->transform();
        // Looks along the camera's own direction, not at its position, so texts anywhere in view
        // lie parallel to the screen.
        transform().LookAt(transform().Position() + cam.Forward(), cam.Up());
    }
    const int workingIndex =
        DataManager::Instance != nullptr ? DataManager::Instance->CurrentWorkingIndex() : 0;
    _hideAt = world().time().time + LifetimeOn(workingIndex);
}

void TextMovement::LateUpdate() {
    // The small tolerance keeps rounding from holding the text for one more frame.
    if (world().time().time >= _hideAt - 1e-6) {
        gameObject().SetActive(false);
        return;
    }
    transform().Translate(transform().Up() * static_cast<float>(world().time().deltaTime));
}
