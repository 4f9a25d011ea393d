#pragma once

#include "engine/FieldReader.h"
#include "engine/Outcome.hpp"

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ComponentRegistry;
class World;

// Builds scene objects from an authored JSON object tree:
//   {"name": "Tower", "tag": "...", "layer": 0, "active": true,
//    "pos": [x, y, z], "rot": [x, y, z] (Euler degrees), "scale": [x, y, z] or s,
//    "components": [{"type": "MeshRenderer", ...}], "children": [ ...same... ]}
// Objects come first, then components in document order (so a component may name
// any object of the tree by its path from the root), then the steps components
// left for later (references to other components). The root is returned inactive so
// that nothing wakes before the caller places it; on failure nothing of the tree is left.
class ObjectTreeBuilder {
public:
    explicit ObjectTreeBuilder(const ComponentRegistry& registry) : _registry(registry) {}

    // Errors read "<assetName>: <object path>: <Type>.<field>: <problem>".
    Outcome<GameObject*> Build(World& world, const nlohmann::json& tree, std::string_view assetName,
                               GameObject* parent = nullptr);

    // Runs after every component of the tree has been added.
    void Later(std::function<void()> step) { _later.push_back(std::move(step)); }

private:
    struct Pending {
        GameObject* object;
        const nlohmann::json* components;
    };
    bool BuildObject(World& world, const nlohmann::json& node, GameObject* parent, const std::string& where,
                     GameObject*& made);

    const ComponentRegistry& _registry;
    std::vector<Pending> _pending;
    std::vector<std::function<void()>> _later;
    std::vector<FieldReader> _fieldsKept; // shared with the later steps, checked at the end
    std::string _error;
};

} // namespace engine
