/*
 * Turns a building's JSON tree into scene objects, or into an error text that starts with the
 * asset's key. Loading by number and reading a file both end in Instantiate, which limits the
 * piece count, builds the tree, validates it and destroys it again if a check fails. The component
 * readers come from one registry shared by all loaders. It is built on first use and dropped
 * whenever a new part kit is added, so the next use rebuilds it with that kit's readers.
 */
#include "buildings/BuildingAssetLoader.h"

#include "buildings/BuildingComponentReaders.h"
#include "buildings/BuildingManagerScript.h"
#include "buildings/BuildingValidator.h"
#include "engine/AssetService.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ObjectTreeBuilder.h"
#include "engine/World.h"

#include <memory>
#include <vector>

namespace BuildingScripts {

BuildingAssetLoader::~BuildingAssetLoader() {
    Release();
}

namespace {
std::vector<BuildingParts>& PartKits() {
    static std::vector<BuildingParts> kits;
    return kits;
}
// Built at the first use after a kit was added.
std::unique_ptr<engine::ComponentRegistry>& BuiltRegistry() {
    static std::unique_ptr<engine::ComponentRegistry> registry;
    return registry;
}
} // namespace

// AddParts destroys the registry this returns, so fetch it afresh for each build instead of
// keeping the reference.
const engine::ComponentRegistry& BuildingAssetLoader::Registry() {
    std::unique_ptr<engine::ComponentRegistry>& registry = BuiltRegistry();
    if (registry == nullptr) {
        registry = std::make_unique<engine::ComponentRegistry>();
        registry->RegisterEngineTypes();
        BuildingComponentReaders::Register(*registry);
        for (const BuildingParts& kit : PartKits()) {
            if (kit.registerReaders != nullptr) {
                kit.registerReaders(*registry);
            }
        }
    }
    return *registry;
}

void BuildingAssetLoader::AddParts(const BuildingParts& parts) {
    for (const BuildingParts& kit : PartKits()) {
        // Two kits count as the same only when both function pointers match, so a kit with known
        // readers but a new check is still added.
        if (kit.registerReaders == parts.registerReaders && kit.validate == parts.validate) {
            return;
        }
    }
    PartKits().push_back(parts);
    BuiltRegistry().reset();
}

namespace {
// Pieces (seven numbers each) of every batch in the tree.
std::size_t CountItems(const nlohmann::json& node) {
    std::size_t items = 0;
    if (node.is_object()) {
        for (const auto& [name, value] : node.items()) {
            // An array named "items" is counted and not descended into: 14 numbers make 2 pieces,
            // and a remainder below seven is dropped. Any other value is searched recursively.
            items += name == "items" && value.is_array() ? value.size() / 7 : CountItems(value);
        }
    } else if (node.is_array()) {
        for (const auto& value : node) {
            items += CountItems(value);
        }
    }
    return items;
}
} // namespace

BuildingAssetLoader::Result BuildingAssetLoader::Instantiate(engine::World& world, const nlohmann::json& tree,
                                                             std::string_view key,
                                                             engine::GameObject* parent) {
    // Each piece becomes a scene object: a huge asset would take gigabytes before any check.
    if (const std::size_t items = CountItems(tree); items > maxItems) {
        return {nullptr, std::string(key) + ": items: " + std::to_string(items) + " pieces, at most " +
                             std::to_string(maxItems) + " are allowed"};
    }
    engine::ObjectTreeBuilder builder(Registry());
    auto built = builder.Build(world, tree, key, parent);
    if (!built) {
        return {nullptr, built.error};
    }
    engine::GameObject* root = *built.value;
    std::string problem = BuildingValidator::Validate(*root);
    // Kit checks run only on a tree the building's own validator accepted and that has a manager;
    // the first problem found skips the remaining checks.
    if (problem.empty()) {
        if (const auto* manager = root->GetComponentInChildren<BuildingManagerScript>(true)) {
            for (const BuildingParts& kit : PartKits()) {
                if (kit.validate != nullptr && problem.empty()) {
                    problem = kit.validate(*root, *manager);
                }
            }
        }
    }
    if (!problem.empty()) {
        // The tree already stands in the world at this point, so a rejected one has to be removed
        // before the error is returned.
        world.DestroyImmediate(*root);
        return {nullptr, std::string(key) + ": " + problem};
    }
    return {root, {}};
}

BuildingAssetLoader::Result BuildingAssetLoader::LoadFile(engine::World& world,
                                                          const std::filesystem::path& file,
                                                          engine::GameObject* parent) {
    const std::string key = file.stem().string();
    engine::AssetResult read = engine::AssetService::ReadFile(key, file);
    if (!read.Ok() || read.asset->Template() == nullptr) {
        return {nullptr, key + ": " + (read.error.empty() ? std::string("not an object tree") : read.error)};
    }
    return Instantiate(world, *read.asset->Template(), key, parent);
}

void BuildingAssetLoader::Load(int buildingNumber, Done done, engine::GameObject* parent) {
    // A loader holds one asset at a time, so the earlier handle goes back before the key and
    // handle are overwritten.
    Release();
    _key = KeyFor(buildingNumber);
    _lastError.clear();
    _handle = _assets.Load(_key, [this, done = std::move(done), parent](const engine::AssetResult& loaded) {
        Result result;
        if (!loaded.Ok() || loaded.asset->Template() == nullptr) {
            result.error =
                _key + ": " + (loaded.error.empty() ? std::string("not an object tree") : loaded.error);
        } else {
            result = Instantiate(_world, *loaded.asset->Template(), _key, parent);
        }
        // Stored before the callback runs, so LastError() already describes this load when `done`
        // asks for it; a success clears it.
        _lastError = result.error;
        if (done) {
            done(result);
        }
    });
}

void BuildingAssetLoader::Release() {
    if (_handle) {
        _assets.Release(_handle);
        // Emptying the handle makes a second call do nothing, which lets both Load and the
        // destructor call this freely.
        _handle = {};
    }
}

} // namespace BuildingScripts
