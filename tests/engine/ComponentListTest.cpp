#include "engine/ComponentList.h"

#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/World.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using engine::MeshRenderer;

// Whatever happens to the objects, the kept list says what a fresh scan says, in its
// order: objects and components added, activated, deactivated with their parents,
// copied from a template and destroyed (component or object, at the frame's end).
TEST(ComponentListTest, MatchesAFreshScanThroughEveryKindOfChange) {
    engine::World world;
    engine::ComponentList<MeshRenderer> list;
    std::vector<engine::WeakRef<engine::GameObject>> objects;
    engine::GameObject& prefab = world.CreateTemplate("Prefab");
    prefab.AddComponent<MeshRenderer>();
    world.CreateObject("Child", &prefab).AddComponent<MeshRenderer>();
    unsigned seed = 12345;
    const auto next = [&seed](unsigned n) {
        seed = seed * 1103515245U + 12345U;
        return (seed >> 16) % n;
    };
    for (int step = 0; step < 400; ++step) {
        const unsigned what = objects.empty() ? 0 : next(7);
        engine::GameObject* some =
            objects.empty() ? nullptr : objects[next(static_cast<unsigned>(objects.size()))].Get();
        switch (what) {
        case 0: { // a new object, now and then under another
            engine::GameObject* parent = some != nullptr && next(2) == 0 ? some : nullptr;
            engine::GameObject& o = world.CreateObject("O", parent);
            if (next(3) != 0) {
                o.AddComponent<MeshRenderer>();
            }
            objects.emplace_back(o);
            break;
        }
        case 1:
            some->AddComponent<MeshRenderer>();
            break;
        case 2:
        case 3:
            some->SetActive(!some->ActiveSelf());
            break;
        case 4:
            objects.emplace_back(world.Instantiate(prefab));
            break;
        case 5:
            if (auto* r = some->GetComponent<MeshRenderer>()) {
                world.Destroy(*r);
            }
            break;
        case 6:
            world.Destroy(*some);
            break;
        }
        ASSERT_EQ(list.Active(world), world.FindObjectsOfType<MeshRenderer>()) << "after step " << step;
        if (next(4) == 0) {
            world.Step(1.0f / 60.0f); // what was destroyed goes
            std::erase_if(objects, [](const auto& o) { return !o.Alive(); });
        }
    }
}

} // namespace
