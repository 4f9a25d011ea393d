/*
 * Swings the door with linear half-second tweens to fixed local angles: `angle` degrees about y
 * when open, zero when closed.
 */
#include "buildings/DoorScript.h"

#include "engine/Tweens.h"

namespace BuildingScripts {

void DoorScript::OpenDoor() {
    engine::DoLocalRotate(transform(), glm::vec3(0.0f, static_cast<float>(angle), 0.0f), swingSeconds)
        .SetEase(engine::Ease::Linear);
}

void DoorScript::CloseDoor() {
    engine::DoLocalRotate(transform(), glm::vec3(0.0f), swingSeconds).SetEase(engine::Ease::Linear);
}

} // namespace BuildingScripts
