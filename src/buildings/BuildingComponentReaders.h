#pragma once

#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/ObjectTreeBuilder.h"

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class ComponentRegistry;
class Transform;
} // namespace engine

namespace BuildingScripts {

// The component types a building asset may carry, read from their JSON members.
// Authored points and paths become child objects of the component's object; batches of
// bricks and pile pieces are arrays of numbers that become child objects with renderers.
class BuildingComponentReaders {
public:
    static void Register(engine::ComponentRegistry& registry);

    // A child object per point, under a container named `name`.
    static std::vector<engine::Transform*> MakePoints(engine::GameObject& owner, std::string_view name,
                                                      const std::vector<glm::vec3>& points);
    static engine::Transform* MakePoint(engine::GameObject& owner, std::string_view name,
                                        const glm::vec3& at);
    // Seven numbers per piece: x, y, z, yaw in degrees, scale x, y, z. Look members:
    // "material", "color", optional "mesh" and "emission".
    static std::vector<engine::GameObject*> MakePieces(engine::GameObject& owner, std::string_view name,
                                                       engine::FieldReader& batch);

    static constexpr std::size_t pieceStride = 7;

    // Links between components, shared with the readers of the crew's types.
    // "name[i]", for the field of an error.
    static std::string Indexed(std::string_view name, std::size_t i) {
        return std::string(name) + "[" + std::to_string(i) + "]";
    }
    // A component found on the object at `path`, later, once every component exists.
    template <class T>
    static T* ComponentAt(engine::FieldReader& f, std::string_view field, engine::GameObject* o,
                          const char* type) {
        if (o == nullptr) {
            return nullptr;
        }
        T* c = o->GetComponent<T>();
        if (c == nullptr) {
            f.Fail(field, "object \"" + o->Name() + "\" has no " + type);
        }
        return c;
    }
    // Every object of the list field, as its component T, once every component exists.
    template <class T>
    static void LinkList(engine::FieldReader f, const std::string& field, engine::ObjectTreeBuilder& builder,
                         std::vector<T*>& out, const char* type) {
        auto objects = f.Objects(field);
        builder.Later([f, field, objects, &out, type]() mutable {
            out.clear();
            for (std::size_t i = 0; i < objects.size() && f.Ok(); ++i) {
                out.push_back(ComponentAt<T>(f, Indexed(field, i), objects[i], type));
            }
        });
    }
};

} // namespace BuildingScripts
