/*
 * Applies the scale once at start; a null target is skipped.
 */
#include "world/ScaleEnvironment.h"

#include "engine/Transform.h"

void ScaleEnvironment::Start() {
    if (objectToScale != nullptr) {
        objectToScale->SetLocalScale(scale);
    }
}
