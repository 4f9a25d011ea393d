/*
 * Makes the flat print object and fits a character with two foot points and the component that
 * uses them. The print comes first: AddFootprints stores its address in the foot manager, so the
 * print has to outlive the character.
 */
#include "scenes/Footprints.h"

#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/World.h"
#include "workers/CharacterFootManager.h"

namespace scenes {

engine::GameObject& MakeFootprintTemplate(engine::World& world, engine::GameObject* holder) {
    engine::GameObject& print =
        holder != nullptr ? world.CreateObject("Footprint", holder) : world.CreateTemplate("Footprint");
    print.transform().SetLocalScale({0.13f, 1.0f, 0.26f});
    auto& look = print.AddComponent<engine::MeshRenderer>();
    look.mesh = engine::MeshKind::Quad;
    look.material = "footprint";
    look.color = {0.25f, 0.2f, 0.15f, 1.0f};
    look.castShadows = false;
    return print;
}

void AddFootprints(engine::World& world, engine::GameObject& character, engine::GameObject& footprint) {
    // Each foot is a child of the character, so it moves along with it; the two stand 0.18 apart
    // across its local x axis.
    auto foot = [&](const char* name, float side) {
        engine::GameObject& o = world.CreateObject(name, &character);
        o.transform().SetLocalPosition({side, 0.0f, 0.0f});
        return &o.transform();
    };
    auto& feet = character.AddComponent<Helpers::CharacterFootManager>();
    feet.footObject = &footprint;
    feet.leftTransform = foot("LeftFoot", -0.09f);
    feet.rightTransform = foot("RightFoot", 0.09f);
}

} // namespace scenes
