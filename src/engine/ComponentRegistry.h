#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class FieldReader;
class GameObject;
class ObjectTreeBuilder;

// Component types that an authored object tree may name, each with the reader that
// adds the component to an object from its JSON members. The engine registers its
// own (RegisterEngineTypes); game code registers its components by name.
class ComponentRegistry {
public:
    // Adds the component and reads its values; problems go to `fields`. References
    // to other components wait for builder.Later, when every component exists.
    using Reader = std::function<void(GameObject& object, FieldReader& fields, ObjectTreeBuilder& builder)>;

    void Register(std::string type, Reader reader);
    const Reader* Find(std::string_view type) const;
    bool Contains(std::string_view type) const { return Find(type) != nullptr; }

    // MeshRenderer, Light, Camera.
    void RegisterEngineTypes();

private:
    std::map<std::string, Reader, std::less<>> _readers;
};

} // namespace engine
