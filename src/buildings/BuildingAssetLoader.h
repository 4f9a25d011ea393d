#pragma once

#include "engine/Asset.h"
#include "engine/Outcome.hpp"

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {
class AssetService;
class ComponentRegistry;
class GameObject;
class World;
} // namespace engine

namespace BuildingScripts {

class BuildingManagerScript;

// Component types an asset may carry beyond the building's own, from a folder above
// (the crew: workers/CrewParts): their readers, and a check of the built tree that
// names the first problem (empty: sound).
struct BuildingParts {
    void (*registerReaders)(engine::ComponentRegistry& registry) = nullptr;
    std::string (*validate)(engine::GameObject& root, const BuildingManagerScript& manager) = nullptr;
};

// Loads a building asset by key ("Building-" and the number), builds its object tree
// inactive, checks it and hands it over; or hands over the reason it could not, naming
// the asset and the field, so the game can show it instead of waiting for ever.
class BuildingAssetLoader {
public:
    // Bricks, pile and load pieces of one landmark; the largest has under 4,000.
    static constexpr std::size_t maxItems = 50000;

    struct Result {
        engine::GameObject* building = nullptr; // inactive; the caller places and activates it
        std::string error;
        bool Ok() const { return building != nullptr; }
    };
    using Done = std::function<void(const Result&)>;

    BuildingAssetLoader(engine::World& world, engine::AssetService& assets)
        : _world(world), _assets(assets) {}
    ~BuildingAssetLoader();
    BuildingAssetLoader(const BuildingAssetLoader&) = delete;
    BuildingAssetLoader& operator=(const BuildingAssetLoader&) = delete;

    static std::string KeyFor(int buildingNumber) { return "Building-" + std::to_string(buildingNumber); }

    // Completes on the main thread in a later frame.
    void Load(int buildingNumber, Done done, engine::GameObject* parent = nullptr);
    // Reads the file at once, for tools and tests.
    static Result LoadFile(engine::World& world, const std::filesystem::path& file,
                           engine::GameObject* parent = nullptr);
    static Result Instantiate(engine::World& world, const nlohmann::json& tree, std::string_view key,
                              engine::GameObject* parent = nullptr);
    // The engine's component types, the building's and those of every added part kit.
    static const engine::ComponentRegistry& Registry();
    // Adds the readers and checks of a folder above; the scene (and a test that loads
    // assets) adds the crew's before the first load. Adding the same kit again does nothing.
    static void AddParts(const BuildingParts& parts);

    const std::string& Key() const { return _key; }
    engine::AssetHandle Handle() const { return _handle; }
    const std::string& LastError() const { return _lastError; }
    void Release();

private:
    engine::World& _world;
    engine::AssetService& _assets;
    std::string _key;
    engine::AssetHandle _handle;
    std::string _lastError;
};

} // namespace BuildingScripts
