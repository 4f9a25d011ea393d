/*
 * Builds a small JSON scene through the builder into a real world and checks both the resulting
 * objects and the exact error texts. The fixture owns the world and the registry, and adds a test
 * component type beside the engine's own; the Build helper makes a new builder for each tree. One
 * shared tree feeds both tests: the first reads it as it stands, the second damages a copy for
 * each case. Both depend on references being resolved in two stages, objects first and their
 * components afterwards.
 */
#include "engine/ObjectTreeBuilder.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/Light.h"
#include "engine/MeshRenderer.h"
#include "engine/World.h"

#include <gtest/gtest.h>

namespace {

// A component that points at another object's component, resolved after every
// component exists.
struct Follower : engine::Component {
    // Null when the tree's reference yields no object; look is then null as well.
    engine::GameObject* target = nullptr;
    engine::MeshRenderer* look = nullptr;
    float speed = 0.0f;
};

class ObjectTreeBuilderTest : public ::testing::Test {
protected:
    engine::World world;
    engine::ComponentRegistry registry;

    void SetUp() override {
        // The engine types must be registered because the tree uses MeshRenderer and Light next to
        // the type added below.
        registry.RegisterEngineTypes();
        registry.Register(
            "Follower", [](engine::GameObject& o, engine::FieldReader& f, engine::ObjectTreeBuilder& b) {
                auto& c = o.AddComponent<Follower>();
                c.speed = f.Float("speed", 1.5f);
                engine::GameObject* target = f.Object("target");
                // The target object is looked up at once, but its MeshRenderer may not have been
                // added yet, so that lookup waits in a callback. The reader and the target pointer
                // are copied because the factory has returned by then, and the lambda is mutable
                // because it calls Fail on its own copy of the reader. The component is captured
                // by reference, so it must stay at the same address until the callback runs.
                b.Later([f, target, &c]() mutable {
                    c.target = target;
                    c.look = target != nullptr ? target->GetComponent<engine::MeshRenderer>() : nullptr;
                    // An object that exists but lacks the needed component is reported here, as
                    // opposed to a path that leads nowhere: "Sun" gets this far, "Body/Tail" does
                    // not.
                    if (target != nullptr && c.look == nullptr) {
                        f.Fail("target", "has no MeshRenderer");
                    }
                });
            });
    }

    // The world belongs to the fixture, so objects from one call stay in it for the next; the
    // builder lives only for this call. The asset name given here is the prefix the expected
    // messages start with.
    engine::Outcome<engine::GameObject*> Build(const nlohmann::json& tree) {
        engine::ObjectTreeBuilder builder(registry);
        return builder.Build(world, tree, "Test-asset");
    }
};

// Follower comes before Body on purpose, so its reference points forward to an object later in the
// list. Paths are relative to the root and leave out its name: "Body/Head", not "Root/Body/Head".
// The JSON library turns a braced list into an object when each element is a pair starting with a
// string, and otherwise into an array, which is why lists of children and components carry an
// extra pair of braces.
const nlohmann::json kTree = {
    {"name", "Root"},
    {"children",
     {{{"name", "Follower"}, {"components", {{{"type", "Follower"}, {"target", "Body/Head"}}}}},
      {{"name", "Body"},
       {"tag", "Player"},
       {"layer", 3},
       {"pos", {1, 2, 3}},
       {"rot", {0, 90, 0}},
       {"scale", 2},
       {"children",
        {{{"name", "Head"},
          {"active", false},
          {"scale", {1, 0.5, 1}},
          {"components",
           {{{"type", "MeshRenderer"}, {"mesh", "sphere"}, {"material", "skin"}, {"color", {1, 0, 0}}}}}}}}},
      {{"name", "Sun"}, {"components", {{{"type", "Light"}, {"intensity", 0.5}}}}}}}};

TEST_F(ObjectTreeBuilderTest, BuildsObjectsTransformsAndComponentsWithLaterReferences) {
    auto built = Build(kTree);
    ASSERT_TRUE(built) << built.error;
    // The first star unwraps the outcome's value and the second follows the object pointer inside
    // it.
    engine::GameObject& root = **built.value;
    EXPECT_FALSE(root.ActiveSelf()); // the caller activates it
    engine::GameObject& body = root.transform().Find("Body")->gameObject();
    EXPECT_EQ(body.Tag(), "Player");
    EXPECT_EQ(body.Layer(), 3);
    EXPECT_EQ(body.transform().LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_NEAR(body.transform().LocalEulerAngles().y, 90.0f, 1e-3f);
    // The tree gives a single number, 2, which stands for the same scale on all three axes; Head
    // uses the three-number form instead.
    EXPECT_EQ(body.transform().LocalScale(), glm::vec3(2.0f));
    engine::GameObject& head = root.transform().Find("Body/Head")->gameObject();
    EXPECT_FALSE(head.ActiveSelf());
    auto* renderer = head.GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->mesh, engine::MeshKind::Sphere);
    EXPECT_EQ(renderer->material, "skin");
    auto* follower = root.transform().Find("Follower")->gameObject().GetComponent<Follower>();
    ASSERT_NE(follower, nullptr);
    // Compares addresses, so the reference must be the very Head object in this tree and not an
    // equal one.
    EXPECT_EQ(follower->target, &head);
    EXPECT_EQ(follower->look, renderer);
    // The tree has no speed for this component, so the value is the default the factory passes to
    // Float.
    EXPECT_FLOAT_EQ(follower->speed, 1.5f);
    EXPECT_FLOAT_EQ(root.transform().Find("Sun")->gameObject().GetComponent<engine::Light>()->intensity,
                    0.5f);
}

// Messages take two shapes. A bad member of an object is joined to its path, as in
// "Root/Body.pos", while a bad member of a component follows the path after a colon, as in
// "Root/Sun: ..." or "Root/Follower: Follower.speed". The damage functions address children by
// position: 0 is Follower, 1 is Body with Head as its child 0, and 2 is Sun, so reordering the
// shared tree breaks them.
TEST_F(ObjectTreeBuilderTest, FailuresNameTheAssetObjectAndFieldAndLeaveNothing) {
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> damage;
        const char* message;
    } cases[] = {
        {"child without a name", [](nlohmann::json& t) { t["children"][1]["children"][0].erase("name"); },
         "Test-asset: Root/Body.name: missing"},
        {"mistyped position", [](nlohmann::json& t) { t["children"][1]["pos"] = "up"; },
         "Test-asset: Root/Body.pos: expected an array of numbers, found a string"},
        {"short position",
         [](nlohmann::json& t) {
             // Two plain numbers in braces become an array here, since the first is not a string,
             // so the length check is what fails and not the type check.
             t["children"][1]["pos"] = {1, 2};
         },
         "Test-asset: Root/Body.pos: expected 3 numbers, found 2"},
        {"unknown type", [](nlohmann::json& t) { t["children"][2]["components"][0]["type"] = "Lamp"; },
         "Test-asset: Root/Sun: unknown component type \"Lamp\""},
        {"unknown mesh",
         [](nlohmann::json& t) { t["children"][1]["children"][0]["components"][0]["mesh"] = "teapot"; },
         "Test-asset: Root/Body/Head: MeshRenderer.mesh: unknown mesh \"teapot\""},
        {"reference to nothing",
         [](nlohmann::json& t) { t["children"][0]["components"][0]["target"] = "Body/Tail"; },
         "Test-asset: Root/Follower: Follower.target: no object at \"Body/Tail\""},
        {"reference to the wrong kind",
         [](nlohmann::json& t) { t["children"][0]["components"][0]["target"] = "Sun"; },
         "Test-asset: Root/Follower: Follower.target: has no MeshRenderer"},
        {"mistyped optional member",
         [](nlohmann::json& t) { t["children"][0]["components"][0]["speed"] = true; },
         "Test-asset: Root/Follower: Follower.speed: expected a number, found a boolean"},
        {"not an object", [](nlohmann::json& t) { t = nlohmann::json::array(); },
         "Test-asset: the object tree is not a JSON object"},
    };
    for (const auto& c : cases) {
        // Each case damages its own copy, so the cases don't add up and the shared tree stays
        // whole.
        nlohmann::json tree = kTree;
        c.damage(tree);
        // The count is taken anew for each case because the world is shared. It must be back to
        // this value straight after the failed build, with no world step in between, even when the
        // failure comes as late as a deferred reference.
        const std::size_t before = world.ObjectCount();
        auto built = Build(tree);
        EXPECT_FALSE(built) << c.what;
        EXPECT_EQ(built.error, c.message) << c.what;
        EXPECT_EQ(world.ObjectCount(), before) << c.what;
    }
}

} // namespace
