/*
 * Turns a JSON tree into scene objects in two passes. BuildObject recurses through the nodes,
 * creating each object and setting its own fields, and queues component lists in _pending; Build
 * then walks that queue, hands each entry to the reader registered for its type, runs the _later
 * steps and finally rechecks the kept field readers. A failure in any of these stages goes through
 * one exit that destroys the root and empties the queues.
 */
#include "engine/ObjectTreeBuilder.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

bool ObjectTreeBuilder::BuildObject(World& world, const nlohmann::json& node, GameObject* parent,
                                    const std::string& where, GameObject*& made) {
    // The name is read first under the parent's path, because this object's own path needs it.
    FieldReader f(JsonToken(node), where, nullptr);
    std::string name = f.String("name");
    if (!f.Ok()) {
        _error = f.Error();
        return false;
    }
    GameObject& o = world.CreateObject(name, parent);
    // Set before the remaining fields are read, so Build can destroy a half-built tree.
    made = &o;
    if (parent == nullptr) {
        o.SetActive(false);
    }
    // Child Door of root Tower reports errors as Tower/Door.
    std::string path = parent == nullptr ? name : where + "/" + name;
    FieldReader r(JsonToken(node), path, nullptr);
    o.SetTag(r.String("tag", o.Tag()));
    o.SetLayer(r.Int("layer", o.Layer()));
    if (parent != nullptr) {
        o.SetActive(r.Bool("active", true));
    }
    if (r.Has("pos")) {
        o.transform().SetLocalPosition(r.Vec3("pos"));
    }
    if (r.Has("rot")) {
        o.transform().SetLocalEulerAngles(r.Vec3("rot"));
    }
    if (r.Has("scale")) {
        // A single number scales evenly: 2 becomes (2, 2, 2).
        if (auto s = r.Node()["scale"].AsNumber()) {
            o.transform().SetLocalScale(glm::vec3(static_cast<float>(*s)));
        } else {
            o.transform().SetLocalScale(r.Vec3("scale"));
        }
    }
    if (r.Has("components")) {
        auto list = r.Node()["components"];
        if (!list.Is(JsonKind::Array)) {
            r.Fail("components", "expected an array");
        } else {
            // Only a pointer into the JSON is queued, so the tree must stay alive and unchanged
            // until Build returns.
            _pending.push_back({&o, list.Node()});
        }
    }
    if (r.Has("children")) {
        auto children = r.Array("children");
        for (const auto& child : children) {
            if (!r.Ok()) {
                break;
            }
            GameObject* ignored = nullptr;
            if (!BuildObject(world, *child.Node(), &o, path, ignored)) {
                return false;
            }
        }
    }
    if (!r.Ok()) {
        _error = r.Error();
        return false;
    }
    return true;
}

Outcome<GameObject*> ObjectTreeBuilder::Build(World& world, const nlohmann::json& tree,
                                              std::string_view assetName, GameObject* parent) {
    _pending.clear();
    _later.clear();
    _error.clear();
    const std::string prefix = std::string(assetName) + ": ";
    GameObject* root = nullptr;
    // `why` is a copy: the readers holding the text are cleared below.
    auto fail = [&](std::string why) { // NOLINT(performance-unnecessary-value-param)
        // root is still null when the tree was no object or its name could not be read.
        if (root != nullptr) {
            world.DestroyImmediate(*root);
        }
        _pending.clear();
        _later.clear();
        _fieldsKept.clear();
        return Outcome<GameObject*>::Fail(prefix + why);
    };
    if (!tree.is_object()) {
        return fail("the object tree is not a JSON object");
    }
    if (!BuildObject(world, tree, parent, parent != nullptr ? parent->Path() : std::string(), root)) {
        return fail(_error);
    }
    // Under a parent, BuildObject applied the authored active flag to the root; this overrides it
    // before components are added.
    if (parent != nullptr) {
        root->SetActive(false);
    }
    for (const Pending& p : _pending) {
        const std::string objectPath = p.object->Path();
        for (std::size_t i = 0; i < p.components->size(); ++i) {
            const auto& c = (*p.components)[i];
            // Until the type is known, errors name the entry by index, as in Tower: components[0].
            FieldReader head(JsonToken(c), objectPath + ": components[" + std::to_string(i) + "]", root);
            std::string type = head.String("type");
            if (!head.Ok()) {
                return fail(head.Error());
            }
            const auto* reader = _registry.Find(type);
            if (reader == nullptr) {
                return fail(objectPath + ": unknown component type \"" + type + "\"");
            }
            FieldReader fields(JsonToken(c), objectPath + ": " + type, root);
            (*reader)(*p.object, fields, *this);
            if (!fields.Ok()) {
                return fail(fields.Error());
            }
            _fieldsKept.push_back(fields);
        }
    }
    for (std::size_t i = 0; i < _later.size(); ++i) {
        _later[i]();
    }
    // A later step may fail a field after its reader passed the check above, so each is checked
    // again.
    for (const auto& f : _fieldsKept) {
        if (!f.Ok()) {
            return fail(f.Error());
        }
    }
    _pending.clear();
    _later.clear();
    _fieldsKept.clear();
    return Outcome<GameObject*>{root, {}};
}

} // namespace engine
