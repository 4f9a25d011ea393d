/*
 * Gives the scene's main light the landmark's colour and angles once, at start, leaving both alone
 * in world-map mode or when the named object or its light is missing.
 */
#include "buildings/BuildingLight.h"

#include "buildings/BuildingOrderManager.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/World.h"

namespace BuildingScripts {

void BuildingLight::Start() {
    if (Managers::BuildingOrderManager::flagIsWorldWindow) {
        return;
    }
    engine::GameObject* lightObject = world().Find(lightObjectName);
    engine::Light* light = lightObject != nullptr ? lightObject->GetComponent<engine::Light>() : nullptr;
    if (light == nullptr) {
        return;
    }
    // Drops the fourth component; the light takes three.
    light->color = glm::vec3(color);
    lightObject->transform().SetEulerAngles(rotation);
}

} // namespace BuildingScripts
