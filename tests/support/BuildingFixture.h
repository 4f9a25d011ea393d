/*
 * Gives tests a running game screen and a way to put a generated building on it. MakeBuilding
 * turns a few numbers into the JSON tree that the real asset loader reads, and Place instantiates
 * that tree and lets it register with the managers. After that the accessors read the registered
 * groups and floors, and Take draws items through the game manager. The accessors therefore need a
 * successful Place first, and another one after Restart.
 */
#pragma once

#include "buildings/BuildingAssetLoader.h"
#include "buildings/BuildingManagerScript.h"
#include "buildings/ReferenceManager.h"
#include "buildings/landmarks/LandmarkCatalogue.h"
#include "economy/DataManager.h"
#include "economy/Preferences.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/TestDriver.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "support/CrewParts.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// A game screen with the registry, the game manager and the saved state over an
// in-memory store, and small authored buildings made in code: the brick lists are
// given by name as batch sizes, every path and ramp field of the chosen layer is filled.
class BuildingFixture : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the world goes before the store its components
    // were using, and the driver before the world it refers to. Keep this order when adding
    // members.
    std::unique_ptr<engine::PreferenceStore> store = engine::PreferenceStore::InMemory();
    engine::World world;
    engine::TestDriver driver{world};
    // This pointer and the ones below do not own anything; the world does. Restart replaces them,
    // so a copy a test took earlier is no longer valid.
    engine::GameObject* screen = nullptr;
    Managers::GameManager* gm = nullptr;
    Managers::ReferenceManager* refs = nullptr;
    engine::GameObject* building = nullptr;

    void SetUp() override {
        // The logs are shared by the whole process, so they are emptied to keep entries of an
        // earlier test out of this one. The store is set before the components are created.
        engine::EngineLog().Clear();
        engine::CrashLog().Clear();
        DataManager::SetStore(store.get());
        screen = &world.CreateObject("GameScreen");
        screen->AddComponent<DataManager>();
        refs = &screen->AddComponent<Managers::ReferenceManager>();
        gm = &screen->AddComponent<Managers::GameManager>();
    }

    // A fresh game screen in the same world and store, as after reopening the screen.
    void Restart() {
        // The building goes before the screen, and its pointer is cleared so that a second Restart
        // does not destroy it twice. It is not rebuilt here: the test calls Place again.
        if (building != nullptr) {
            world.DestroyImmediate(*building);
            building = nullptr;
        }
        world.DestroyImmediate(*screen);
        screen = &world.CreateObject("GameScreen");
        screen->AddComponent<DataManager>();
        refs = &screen->AddComponent<Managers::ReferenceManager>();
        gm = &screen->AddComponent<Managers::GameManager>();
    }

    void TearDown() override {
        // The store is a member of this fixture, so the static pointer to it is cleared before it
        // dies. The preferences instance is dropped too, so that it does not carry over to the
        // next test.
        DataManager::SetStore(nullptr);
        Preferences::DestroyInstance();
    }

    // The component type names of one layer, which belong together. The paths name also serves as
    // the key by which MakeBuilding finds the layer's field names.
    struct Layer {
        std::string bricks = "BuildingBricksScript";
        std::string paths = "BuildingPathScript";
        std::string ramps = "BuildingRamps";
    };
    static Layer Generic() { return {}; }
    static Layer Layer3() { return {"Building3BricksScript", "Building3PathScript", "Building3Ramps"}; }
    static Layer Layer4() { return {"Building4BricksScript", "Building4PathScript", "Building4Ramps"}; }

    // One batch of `count` pieces; `sx` is their width.
    static nlohmann::json Batch(int count, const std::string& material, float sx = 1.0f) {
        // Each piece takes seven numbers in one flat array. The first is its index and the fifth
        // its width, so piece 2 of the default width adds 2, 0.25, 0, 0, 1, 0.5, 0.5.
        nlohmann::json items = nlohmann::json::array();
        for (int i = 0; i < count; ++i) {
            for (float v : {static_cast<float>(i), 0.25f, 0.0f, 0.0f, sx, 0.5f, 0.5f}) {
                items.push_back(v);
            }
        }
        return {{"material", material}, {"color", {0.5, 0.5, 0.5}}, {"items", items}};
    }

    // lists: brick list name → batch sizes. Batches are named "<list><k>".
    static nlohmann::json MakeBuilding(const Layer& layer,
                                       const std::map<std::string, std::vector<int>>& lists,
                                       int queuePoints = 12, int pilePieces = 40);

    // Builds, activates and runs the first frame (registration).
    void Place(const nlohmann::json& tree) {
        // A failed ASSERT leaves only Place, not the calling test, and building then keeps its
        // former value, which is null for a first call.
        auto result = BuildingScripts::BuildingAssetLoader::Instantiate(world, tree, "Test-building");
        ASSERT_TRUE(result.Ok()) << result.error;
        building = result.building;
        building->SetActive(true);
        driver.StepFrames(1);
    }

    // The path starts below the building's root, as in "Pile/Bricks". The result is null when
    // nothing matches, but a building must have been placed.
    engine::GameObject* Find(const std::string& path) const {
        auto* t = building->transform().Find(path);
        return t != nullptr ? &t->gameObject() : nullptr;
    }
    // The checked access throws when the group was not registered, which GoogleTest reports as a
    // failure of the test.
    Managers::BuildingReferenceScript& Group(int g = 0) {
        return refs->buildingReferenceScript.at(static_cast<std::size_t>(g));
    }
    // MakeBuilding makes one group with one unit, so the default indices reach all of its floors.
    std::vector<Managers::FloorPath>& Floors(int g = 0, int unit = 0) {
        return Group(g).buildingPath.at(static_cast<std::size_t>(unit)).buildingPath;
    }
    // Hands out `n` items of group g; returns how many were items.
    int Take(int n, int g = 0) {
        // It asks n times even after a null, so a request for 5 that meets three items and two
        // nulls returns 3.
        int got = 0;
        for (int i = 0; i < n; ++i) {
            got += gm->GetCurrentBrick(g) != nullptr ? 1 : 0;
        }
        return got;
    }
};

namespace buildingfixture {

// Pieces in the same form of seven numbers, used for the pile and the truck's load. The first
// number repeats after five, so piece 7 gets 2 again, just like piece 2.
inline nlohmann::json Pieces(int n) {
    nlohmann::json items = nlohmann::json::array();
    for (int i = 0; i < n; ++i) {
        for (float v : {static_cast<float>(i % 5), 0.25f, -10.0f, 0.0f, 1.0f, 1.0f, 1.0f}) {
            items.push_back(v);
        }
    }
    return {{"material", "brick"}, {"color", {0.7, 0.3, 0.2}}, {"items", items}};
}

} // namespace buildingfixture

inline nlohmann::json BuildingFixture::MakeBuilding(const Layer& layer,
                                                    const std::map<std::string, std::vector<int>>& lists,
                                                    int queuePoints, int pilePieces) {
    // The layer's own field names come from the catalogue, so the generated scripts follow it when
    // fields are added there. The result is used unchecked: layer.paths must be a script the
    // catalogue knows.
    const auto* layout = BuildingScripts::LandmarkCatalogue::Get().ByScript(layer.paths);
    std::vector<std::string> points = layout->PointNames();
    std::vector<std::string> paths = layout->PathNames();
    // This path is not among the names taken from the catalogue, so it is added here to be filled
    // like the others.
    paths.push_back("pathTowardsInsideBuilding");
    std::vector<std::string> ramps = layout->RampNames();
    nlohmann::json bricks = {{"type", layer.bricks}};
    for (const auto& [name, sizes] : lists) {
        nlohmann::json batches = nlohmann::json::array();
        // The index goes into the material name so that a test can tell which batch an item came
        // from: sizes 3 and 2 for a list "a" give "a0" with three pieces and "a1" with two.
        for (std::size_t k = 0; k < sizes.size(); ++k) {
            batches.push_back(Batch(sizes[k], name + std::to_string(k)));
        }
        bricks[name] = batches;
    }
    nlohmann::json pathScript = {{"type", layer.paths}};
    float height = 0.0f;
    // Every point gets its own height, 0, 0.5, 1 and so on, so a mix-up of two points shows in the
    // position.
    for (const auto& p : points) {
        pathScript[p] = {0.0, height, -5.0};
        height += 0.5f;
    }
    for (const auto& p : paths) {
        nlohmann::json flat = nlohmann::json::array();
        // Points are stored flat, three numbers each, running along negative x. The default 12
        // points give 36 numbers and end at x = -11; with 0 the path stays an empty array.
        for (int k = 0; k < queuePoints; ++k) {
            for (float v : {-static_cast<float>(k), 0.0f, -8.0f}) {
                flat.push_back(v);
            }
        }
        pathScript[p] = flat;
    }
    nlohmann::json rampsScript = {{"type", layer.ramps}};
    nlohmann::json rampObjects = nlohmann::json::array();
    for (const auto& r : ramps) {
        // The reference is a path from the building's root and must match the object of the same
        // name placed under "Ramps" below. The ramps start inactive.
        rampsScript[r] = "Ramps/" + r;
        rampObjects.push_back({{"name", r}, {"active", false}});
    }
    // Only the brick pile's size can be chosen; the wood pile has 10 pieces. The paths here must
    // match the Pile and Truck objects in the tree below.
    nlohmann::json pile = {{"brickStackParent", "Pile/Bricks"},
                           {"woodStackParent", "Pile/Wood"},
                           {"brickVehicle", "Truck"},
                           {"bricksStack", buildingfixture::Pieces(pilePieces)},
                           {"woodStack", buildingfixture::Pieces(10)}};
    // Objects refer to each other by path from the root, so renaming one means changing its
    // references as well. The group names Unit0 for its bricks, paths and units alike, which is
    // why that object carries all those scripts. The ornament lists run in parallel: entry 0 is
    // the flag with progress value 25, entry 1 the statue with 100. A new ornament needs an entry
    // in each list and a child object.
    return {
        {"name", "TestBuilding"},
        {"children",
         {{{"name", "Manager"},
           {"components",
            {{{"type", "BuildingManagerScript"},
              {"bonusPosition", "Marks"},
              {"rotatePoint", "Marks"},
              {"temporaryObjects", "Temporary"},
              {"goldenEffect", {"Glow"}},
              {"doorScript", {"Door"}},
              {"ornamentScript", "Ornaments"},
              {"workerGroup",
               {{{"buildingBricks", {"Unit0"}},
                 {"buildingPaths", {"Unit0"}},
                 {"buildingUnits", {"Unit0"}},
                 {"buildingObjects", "Unit0"},
                 {"tempObjects", {pile}}}}}}}}},
          {{"name", "Unit0"},
           {"components", {bricks, pathScript, rampsScript, {{"type", "BuildingUnitScript"}}}}},
          {{"name", "Ramps"}, {"children", rampObjects}},
          {{"name", "Pile"}, {"children", {{{"name", "Bricks"}}, {{"name", "Wood"}, {"active", false}}}}},
          {{"name", "Truck"},
           {"active", false},
           {"components",
            {{{"type", "VehicleScript"},
              {"bricks", "Truck/Load"},
              {"comingPath", {-9, 0, 0, 0, 0, 0}},
              {"goingPath", {0, 0, 0, 9, 0, 0}},
              {"load", buildingfixture::Pieces(2)},
              {"targetTransform", {0, 0, 0, 1, 0, 0}}}}},
           {"children", {{{"name", "Load"}}}}},
          {{"name", "Temporary"}},
          {{"name", "Glow"}, {"active", false}},
          {{"name", "Door"}, {"components", {{{"type", "DoorScript"}, {"angle", 90}}}}},
          {{"name", "Ornaments"},
           {"components",
            {{{"type", "BuildingOrnamentScript"},
              {"ornamentsList", {"Ornaments/Flag", "Ornaments/Statue"}},
              {"progressValue", {25, 100}},
              {"icons", {"flag", "statue"}},
              {"ornamentsName", {"Flag", "Statue"}}}}},
           {"children", {{{"name", "Flag"}, {"active", false}}, {{"name", "Statue"}, {"active", false}}}}},
          {{"name", "Marks"}}}},
    };
}
