#include "world/RotateAround.h"

#include "engine/GameObject.h"
#include "engine/World.h"

#include <glm/gtc/quaternion.hpp>

void RotateAround::FrameBuilding(engine::GameObject& building) {
    const engine::Transform* viewpoint = building.transform().Find("CameraPosition");
    const engine::Transform* pivot = building.transform().Find("RotatePoint");
    if (viewpoint == nullptr || pivot == nullptr) {
        return;
    }
    _pivot = pivot->Position();
    transform().SetPosition(viewpoint->Position());
    transform().LookAt(_pivot);
}

void RotateAround::Update() {
    const float angle = glm::radians(degreesPerSecond * world().time().deltaTime);
    const glm::quat turn = glm::angleAxis(angle, glm::vec3(0.0f, 1.0f, 0.0f));
    transform().SetPosition(_pivot + turn * (transform().Position() - _pivot));
    transform().LookAt(_pivot);
}
