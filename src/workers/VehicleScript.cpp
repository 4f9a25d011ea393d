/*
 * Applies one material to each renderer in the truck's brick list, skipping null entries.
 */
#include "workers/VehicleScript.h"

#include "engine/MeshRenderer.h"

namespace Helpers {

void VehicleScript::UpdateBrick(const engine::Material& material) {
    for (engine::MeshRenderer* r : brickList) {
        if (r != nullptr) {
            material.ApplyTo(*r);
        }
    }
}

} // namespace Helpers
