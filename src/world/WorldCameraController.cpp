/*
 * Turns a pivot about the vertical axis, carrying the camera with it. Start launches Setup, which
 * waits for the viewer to report the landmark shown, attaches this object to the pivot and sets
 * _ready. From then on Update changes desiredRot from touch or arrow keys and eases the pivot
 * towards it.
 */
#include "world/WorldCameraController.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "world/WorldScene.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

void WorldCameraController::Start() {
    StartCoroutine(Setup());
}

engine::Routine WorldCameraController::Setup() {
    using VorlanSdk::Scripts::WorldScene;
    while (WorldScene::Instance == nullptr || !WorldScene::Instance->flagDownloaded) {
        co_await engine::NextFrame{};
    }
    // Without a pivot _ready stays false, so Update returns before it could dereference
    // camRotator.
    if (camRotator == nullptr) {
        co_return;
    }
    transform().SetParent(camRotator, true);
    // Starting from the pivot's own heading keeps the first easing step from swinging the view.
    desiredRot = camRotator->EulerAngles().y;
    _ready = true;
}

void WorldCameraController::Update() {
    if (!_ready) {
        return;
    }
    const float dt = world().time().deltaTime;
    const engine::Input& input = engine::Input::Of(world());
    if (input.TouchCount() > 0) {
        const engine::Touch& touch = input.GetTouch(0);
        if (_mIsSwiping) {
            const float width = static_cast<float>(std::max(1, engine::Camera::ScreenSize(world()).x));
            const glm::vec2 moved = (touch.position - _mStartingTouch) / width;
            // Movement is a fraction of screen width: on 1000 pixels, a mainly horizontal move of
            // 12 gives 0.012 and passes. The turn depends on frame time, not on drag length.
            if (glm::length(moved) > 0.01f && std::abs(moved.x) >= std::abs(moved.y)) {
                desiredRot += moved.x < 0.0f ? -rotSpeed * dt : rotSpeed * dt;
                _mIsSwiping = false;
            }
        }
        if (touch.phase != engine::TouchPhase::Began && touch.phase != engine::TouchPhase::Moved) {
            return; // a finger held still: no keys, no easing this frame
        }
        _mStartingTouch = touch.position;
        _mIsSwiping = true;
    } else {
        _mIsSwiping = false;
    }
    if (input.GetKey(engine::Key::LeftArrow)) {
        desiredRot += rotSpeed * dt;
    }
    if (input.GetKey(engine::Key::RightArrow)) {
        desiredRot -= rotSpeed * dt;
    }
    const glm::quat target = glm::angleAxis(glm::radians(desiredRot), glm::vec3(0.0f, 1.0f, 0.0f));
    // Capping the factor at 1 stops a long frame from overshooting: 0.2 s * 10 would otherwise
    // give 2.
    camRotator->SetRotation(glm::slerp(camRotator->Rotation(), target, std::min(1.0f, dt * damping)));
}
