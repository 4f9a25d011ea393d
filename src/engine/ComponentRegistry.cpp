/*
 * Maps type names to readers that add a component to an object and fill it from named fields.
 * RegisterEngineTypes supplies those for the mesh renderer, light and camera, and Find hands one
 * out to be run. Most fields pass the component's present value as the fallback, so the defaults
 * stay in the component classes.
 */
#include "engine/ComponentRegistry.h"

#include "engine/Camera.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/MeshRenderer.h"

namespace engine {

void ComponentRegistry::Register(std::string type, Reader reader) {
    // Registering a name again replaces its earlier reader.
    _readers[std::move(type)] = std::move(reader);
}

// Returns null for an unknown type, otherwise a pointer to the stored reader, not a copy.
const ComponentRegistry::Reader* ComponentRegistry::Find(std::string_view type) const {
    auto it = _readers.find(type);
    return it == _readers.end() ? nullptr : &it->second;
}

void ComponentRegistry::RegisterEngineTypes() {
    Register("MeshRenderer", [](GameObject& o, FieldReader& f, ObjectTreeBuilder&) {
        auto& r = o.AddComponent<MeshRenderer>();
        std::string mesh = f.String("mesh", "box");
        // An absent field reads as "box"; only a name that does not parse is reported.
        if (!ParseMeshKind(mesh, r.mesh)) {
            f.Fail("mesh", "unknown mesh \"" + mesh + "\"");
        }
        r.material = f.String("material", r.material);
        // Color is called without a fallback, so the default is kept by asking first.
        if (f.Has("color")) {
            r.color = f.Color("color");
        }
        r.emission = f.Float("emission", r.emission);
        r.enabled = f.Bool("enabled", r.enabled);
        r.castShadows = f.Bool("castShadows", r.castShadows);
    });
    Register("Light", [](GameObject& o, FieldReader& f, ObjectTreeBuilder&) {
        auto& l = o.AddComponent<Light>();
        if (f.Has("color")) {
            l.color = glm::vec3(f.Color("color"));
        }
        l.intensity = f.Float("intensity", l.intensity);
        l.enabled = f.Bool("enabled", l.enabled);
    });
    Register("Camera", [](GameObject& o, FieldReader& f, ObjectTreeBuilder&) {
        auto& c = o.AddComponent<Camera>();
        c.fieldOfView = f.Float("fieldOfView", c.fieldOfView);
        c.nearClip = f.Float("nearClip", c.nearClip);
        c.farClip = f.Float("farClip", c.farClip);
        c.depth = f.Int("depth", c.depth);
    });
}

} // namespace engine
