/*
 * Slips a new uniformly scaled parent between each listed object and its old parent, or the
 * scene's top level if it had none.
 */
#include "world/ScaleOneScript.h"

#include "engine/GameObject.h"
#include "engine/World.h"

void ScaleOneScript::Apply() {
    int i = 1;
    for (engine::GameObject* object : objectsToMakeChild) {
        if (object == nullptr) {
            // A null entry still uses up its number, so names follow list positions: Fence_1, then
            // Fence_3.
            ++i;
            continue;
        }
        engine::Transform* parent = object->transform().Parent();
        engine::GameObject& wrapper = world().CreateObject(newObjectName + "_" + std::to_string(i++),
                                                           parent != nullptr ? &parent->gameObject() : nullptr);
        wrapper.transform().SetPosition(object->transform().Position());
        wrapper.transform().SetLocalScale(glm::vec3(requiredScale));
        object->transform().SetParent(&wrapper.transform(), true);
    }
}
