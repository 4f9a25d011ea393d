/*
 * Builds one small turn from the chosen axes each frame and adds it to the object's local
 * rotation.
 */
#include "workers/WheelMover.h"

#include "engine/GameObject.h"

#include <glm/gtc/quaternion.hpp>

void WheelMover::Update() {
    const float degrees = turnSpeed * direction;
    if (degrees == 0.0f || (!X && !Y && !Z)) {
        return;
    }
    const float a = glm::radians(degrees);
    glm::quat turn(1.0f, 0.0f, 0.0f, 0.0f);
    if (X) {
        turn = turn * glm::angleAxis(a, glm::vec3(1.0f, 0.0f, 0.0f));
    }
    if (Y) {
        turn = turn * glm::angleAxis(a, glm::vec3(0.0f, 1.0f, 0.0f));
    }
    if (Z) {
        turn = turn * glm::angleAxis(a, glm::vec3(0.0f, 0.0f, 1.0f));
    }
    // Multiplying on the right applies the turn about the object's own, already rotated axes.
    transform().SetLocalRotation(transform().LocalRotation() * turn);
}
