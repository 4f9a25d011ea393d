/*
 * Turns the camera by hanging it from a pivot object and easing that pivot towards `desiredRot`.
 * Setup waits for the building, creates the pivot and derives the limits; Update does nothing
 * until that is done. Drags and arrow keys change just the target angle, while the orbit moves the
 * camera itself about the same centre.
 */
#include "world/RotateAround.h"

#include "buildings/BuildingManagerScript.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "ui/GamePlayGui.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <glm/gtc/quaternion.hpp>

namespace {
float Fold(float degrees) {
    // The remainder keeps the sign of its input, so negative results are lifted by a full turn:
    // 190 becomes -170, -190 becomes 170, and 180 itself becomes -180.
    float d = std::fmod(degrees + 180.0f, 360.0f);
    return (d < 0.0f ? d + 360.0f : d) - 180.0f;
}

bool NoPopUp() {
    const auto* gui = UiScripts::GamePlayGui::Instance;
    return gui == nullptr || gui->IsStackEmpty;
}

glm::vec3 Centre() {
    const auto* building = BuildingScripts::BuildingManagerScript::Instance;
    return building != nullptr && building->rotatePoint != nullptr ? building->rotatePoint->Position()
                                                                   : glm::vec3(0.0f);
}
} // namespace

void RotateAround::FrameBuilding(engine::GameObject& building) {
    const engine::Transform* viewpoint = building.transform().Find("CameraPosition");
    const engine::Transform* pivot = building.transform().Find("RotatePoint");
    if (viewpoint == nullptr || pivot == nullptr) {
        return;
    }
    transform().SetPosition(viewpoint->Position());
    transform().LookAt(pivot->Position());
}

void RotateAround::Start() {
    StartCoroutine(Setup());
}

engine::Routine RotateAround::Setup() {
    while (Managers::GameManager::Instance == nullptr || !Managers::GameManager::Instance->flagDownloaded) {
        co_await engine::NextFrame{};
    }
    co_await engine::WaitForSeconds{1.0f};
    engine::GameObject& pivot = world().CreateObject("CamRotator");
    pivot.transform().SetPosition(Centre());
    camRotator = &pivot.transform();
    transform().SetParent(camRotator, true);
    const float x = PivotAngle();
    desiredRot = x;
    // The limits hang on the angle at setup: a start at 0 gives -30 and 8. They are not folded, so
    // comparing them with PivotAngle relies on the range staying inside -180..180.
    minAngle = x - 30.0f;
    maxAngle = x + 8.0f;
    _ready = true;
}

float RotateAround::PivotAngle() const {
    return camRotator != nullptr ? Fold(camRotator->EulerAngles().y) : 0.0f;
}

void RotateAround::Orbit(float dt) {
    try {
        const glm::vec3 centre = Centre();
        const glm::quat turn = glm::angleAxis(glm::radians(-movingSpeed * dt), glm::vec3(0.0f, 1.0f, 0.0f));
        // The same turn is applied to the offset from the centre and to the rotation, so the
        // camera keeps both its distance and the side it shows the centre.
        transform().SetPosition(centre + turn * (transform().Position() - centre));
        transform().SetRotation(turn * transform().Rotation());
    } catch (const std::exception& e) {
        engine::CrashLog().Error(std::string("Exception at RotateAround 24 line") + e.what());
    }
}

void RotateAround::Swipe(float dt, float d) {
    const engine::Input& input = engine::Input::Of(world());
    if (!input.GetMouseButton(0)) {
        _mIsSwiping = false;
        return;
    }
    const glm::vec2 at = input.MousePosition();
    if (_mIsSwiping) {
        // Both axes are divided by the width, so the threshold below is the same distance in
        // either direction: 20 pixels on a screen 1000 wide. The floor of 1 avoids dividing by
        // zero.
        const float width = std::max(1, engine::Camera::ScreenSize(world()).x);
        const glm::vec2 moved = (at - _mStartingTouch) / width;
        if (glm::length(moved) > 0.02f && std::abs(moved.x) >= std::abs(moved.y)) {
            if (moved.x < 0.0f && d > minAngle) {
                desiredRot -= rotSpeed * dt;
            } else if (moved.x > 0.0f && d < maxAngle) {
                desiredRot += rotSpeed * dt;
            }
            _mIsSwiping = false;
        }
    }
    if (!input.GetMouseButtonDown(0) && input.MouseDelta() == glm::vec2(0.0f)) {
        return;
    }
    // The start point moves along on each frame with pointer movement, so the distance tested
    // above runs from the last such frame, not from the press.
    _mStartingTouch = at;
    _mIsSwiping = true;
}

void RotateAround::Update() {
    if (!_ready) {
        return;
    }
    const float dt = world().time().deltaTime;
    if (canRotate) {
        Orbit(dt);
    }
    if (NoPopUp()) {
        const float d = PivotAngle();
        Swipe(dt, d);
        const engine::Input& input = engine::Input::Of(world());
        if (input.GetKey(engine::Key::LeftArrow) && maxAngle > d) {
            desiredRot += rotSpeed * dt;
        }
        if (input.GetKey(engine::Key::RightArrow) && minAngle < d) {
            desiredRot -= rotSpeed * dt;
        }
    }
    // The target stays inside the limits, so the eased pivot never runs past them.
    desiredRot = std::clamp(desiredRot, minAngle, maxAngle);
    const glm::quat target = glm::angleAxis(glm::radians(desiredRot), glm::vec3(0.0f, 1.0f, 0.0f));
    // With damping 5, a frame of 0.02 s covers a tenth of the remaining turn. The cap at 1 makes a
    // frame longer than 0.2 s land on the target instead of passing it.
    camRotator->SetRotation(glm::slerp(camRotator->Rotation(), target, std::min(1.0f, dt * damping)));
}
