/*
 * Holds the shipped building files to what the game needs from them. Most tests load a JSON file
 * through BuildingAssetLoader into the fixture's world, activate the result, step a frame and then
 * inspect the live objects. One test hands out the items of each building in order, as workers
 * would receive them, and another damages copies in memory and expects the loader to refuse them
 * by name. The remaining tests compare sizes, load by key on a worker thread and run the
 * generator's own check. Asset and tool paths are relative, so the tests must start in the folder
 * that holds assets and tools.
 */
#include "buildings/BuildingOrnamentScript.h"
#include "buildings/BuildingPathScript.h"
#include "engine/AssetService.h"
#include "engine/JsonParser.h"
#include "engine/Light.h"
#include "support/BuildingFixture.h"
#include "support/CrewParts.h"
#include "support/TempDir.h"
#include "workers/AssignSuperEmployeePoints.h"
#include "workers/BussScript.h"
#include "workers/EmployeeGroupScript.h"
#include "workers/EmployeeSpawner.h"
#include "workers/VehicleScript.h"
#include "workers/VipVehiclePointAssigner.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

// The numbering has gaps: 10, 11 and 15 are not in the list, so a plain count from 1 to 18 cannot
// replace it.
const int kBuildingNumbers[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 16, 17, 18};

std::filesystem::path AssetFile(int n) {
    return std::filesystem::path("assets/buildings") / ("Building-" + std::to_string(n) + ".json");
}

// A file that cannot be opened reads as empty text, and text the parser refuses comes back as a
// null value instead of an exception. Callers must therefore check the result before they use it.
nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto parsed = engine::JsonParser::Parse(text);
    return parsed ? *parsed.value : nlohmann::json();
}

// Returns a reference into the tree, so a change made through it edits the document itself. Only
// direct children are searched, and nested calls go deeper. A wrong name throws, which fails the
// test instead of damaging nothing unnoticed.
nlohmann::json& Child(nlohmann::json& node, const std::string& name) {
    for (auto& c : node["children"]) {
        if (c["name"] == name) {
            return c;
        }
    }
    throw std::runtime_error("no child " + name);
}

// The first component of the type wins. Like Child, it gives a reference for editing in place and
// throws when nothing matches.
nlohmann::json& Component(nlohmann::json& node, const std::string& type) {
    for (auto& c : node["components"]) {
        if (c["type"] == type) {
            return c;
        }
    }
    throw std::runtime_error("no component " + type);
}

// Shortest distance from p to the line through the waypoints, not just to the waypoints. For each
// segment p is projected onto it and the foot is kept between the ends: from (0,0,0) to (10,0,0)
// with p at (12,0,0), t is 1.2, clamped to 1, and the distance is 2. A path of fewer than two
// points has no segment and gives 1e9, which no reach check accepts.
float DistanceToPath(const glm::vec3& p, const std::vector<engine::Transform*>& path) {
    float best = 1e9f;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const glm::vec3 a = path[i]->Position();
        const glm::vec3 b = path[i + 1]->Position();
        const glm::vec3 ab = b - a;
        const float len2 = glm::dot(ab, ab);
        // Two waypoints on the same spot make len2 zero. Then t stays 0 and the distance is taken
        // to that spot, where a division would give a NaN.
        const float t = len2 > 0.0f ? glm::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        best = std::min(best, glm::length(p - (a + ab * t)));
    }
    return best;
}

} // namespace

class BuildingAssetTest : public BuildingFixture {};

// Every shipped building builds, validates, and can be walked item by item to the end
// with a path and a ramp for every floor it enters, and a worker height that reaches it.
TEST_F(BuildingAssetTest, EveryBuildingIsWalkedToCompletion) {
    for (int n : kBuildingNumbers) {
        SCOPED_TRACE("Building-" + std::to_string(n));
        // Every building gets its own restart. The check below for exactly one entry in gm->bricks
        // would fail if the previous building were still registered.
        Restart();
        auto loaded = BuildingScripts::BuildingAssetLoader::LoadFile(world, AssetFile(n));
        ASSERT_TRUE(loaded.Ok()) << loaded.error;
        building = loaded.building;
        building->SetActive(true);
        driver.StepFrames(1);

        ASSERT_EQ(gm->bricks.size(), 1u);
        const int total = gm->GetTotalBricksCount();
        EXPECT_GE(total, 200);
        const auto& group = Group();
        const auto& floors = Floors();
        // Floors, marks and ramps are parallel lists: one floor index picks from floors and
        // rampsList below, so their lengths must agree before the walk begins.
        ASSERT_EQ(floors.size(), group.floorIndexList.size());
        ASSERT_EQ(group.rampsList.size(), group.floorIndexList.size());
        int handed = 0;
        int lastFloor = -1;
        // The walk ends when GetCurrentBrick returns null. The count is compared with the total
        // afterwards, so a walk that stops early or hands out too many items fails.
        while (engine::GameObject* item = gm->GetCurrentBrick(0)) {
            ++handed;
            // Read after the item was handed out, so that the index is the one that belongs to
            // this item.
            const int floor = gm->bricks[0].currentFloorIndex;
            ASSERT_GE(floor, lastFloor); // floors only advance
            lastFloor = floor;
            const auto& path = floors[static_cast<std::size_t>(floor)];
            ASSERT_TRUE(group.rampsList[static_cast<std::size_t>(floor)]->ActiveSelf()) << "floor " << floor;
            ASSERT_FALSE(path.pathTowardsBuilding.empty());
            ASSERT_GT(path.pathTowardsBricksFromBuilding.size(), 10u);
            // The floor path ends at the worker's height. On a straight path the worker walks
            // to the item at that height; on a winding one it passes within reach of the item.
            const float walk = path.employeeFloorPosition->Position().y;
            const glm::vec3 at = item->transform().Position();
            if (path.isPathRotate) {
                // On a winding path the nearest point of the whole path counts, not its end. The
                // item may lie up to brickPlaceDistance away, with one unit of slack.
                const float reach = DistanceToPath(at, path.pathTowardsBuilding);
                EXPECT_LE(reach, path.brickPlaceDistance + 1.0f) << "floor " << floor << " item " << handed;
            } else if (path.isBrick || gm->bricks[0].isWoodWorkingStart) {
                EXPECT_NEAR(path.pathTowardsBuilding.back()->Position().y, walk, 0.01f) << "floor " << floor;
                // (Bricks laid on a floor that carries no bricks, the Windmill's eighth floor,
                // go up the wood stage's path whatever their height.)
                // The worker walks at the floor's foot; the piece it releases flies up the rest.
                EXPECT_TRUE(at.y >= walk - 1.0f && at.y <= walk + 12.0f)
                    << "floor " << floor << " item at " << at.y << " worker at " << walk;
            }
            // The item is left showing before the next is asked for, so at the end every item
            // handed out is active.
            item->SetActive(true);
        }
        EXPECT_EQ(handed, total);
        EXPECT_TRUE(gm->IsBuildingCompleted());
        // The last floor entered is the last one whose mark no earlier floor shares (a floor
        // that starts where an earlier one does is never entered).
        int reachable = 0;
        const auto& marks = group.floorIndexList;
        // Finds the last mark that is the first of its value. With marks 0, 5, 9, 9 the search for
        // the second 9 stops at index 2, not 3, so reachable stays 2 and floor 3 is not expected.
        for (std::size_t k = 0; k < marks.size(); ++k) {
            if (std::find(marks.begin(), marks.end(), marks[k]) == marks.begin() + static_cast<long>(k)) {
                reachable = static_cast<int>(k);
            }
        }
        EXPECT_EQ(lastFloor, reachable);
    }
}

// The site around the landmark: crew, vehicles, doors, ornaments and light are wired.
TEST_F(BuildingAssetTest, SiteObjectsAreWired) {
    // The light has to be in the world before the building becomes active, because the last check
    // of this test expects the building's colour on it: a red of 192/255, about 0.753.
    auto& sun = world.CreateObject("Directional light");
    auto& light = sun.AddComponent<engine::Light>();
    auto loaded = BuildingScripts::BuildingAssetLoader::LoadFile(world, AssetFile(14));
    ASSERT_TRUE(loaded.Ok()) << loaded.error;
    building = loaded.building;
    building->SetActive(true);
    driver.StepFrames(1);

    auto* manager = BuildingScripts::BuildingManagerScript::Instance;
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(manager->doorScript.empty());
    ASSERT_NE(manager->ornamentScript, nullptr);
    // Ornaments and progress values are paired by index, and the values must not fall from one
    // entry to the next.
    EXPECT_EQ(manager->ornamentScript->ornamentsList.size(), manager->ornamentScript->progressValue.size());
    EXPECT_TRUE(std::is_sorted(manager->ornamentScript->progressValue.begin(),
                               manager->ornamentScript->progressValue.end()));
    EXPECT_NE(manager->rotatePoint, nullptr);
    EXPECT_NE(Find("CameraPosition"), nullptr);
    for (auto* glow : manager->goldenEffect) {
        EXPECT_FALSE(glow->ActiveSelf());
    }
    const auto& pile = manager->workerGroup[0].tempObjects[0];
    ASSERT_NE(pile.Vehicle, nullptr);
    EXPECT_FALSE(pile.brickVehicle->ActiveSelf()); // called when the pile runs low
    // The pile holds its truck through a more general type, so the cast is needed to reach the
    // brick list. Each brick on the truck needs a target of its own, hence the equal sizes.
    const auto* truck = dynamic_cast<const Helpers::VehicleScript*>(pile.Vehicle);
    ASSERT_NE(truck, nullptr);
    EXPECT_EQ(truck->brickList.size(), truck->targetTransform.size());
    EXPECT_FALSE(truck->comingPath.empty());
    EXPECT_EQ(pile.bricksStack.size(), 40u);

    auto* spawner = Managers::EmployeeSpawner::Instance;
    ASSERT_NE(spawner, nullptr);
    ASSERT_EQ(spawner->employeeGroupScript.size(), 1u);
    ASSERT_EQ(spawner->employeeGroupScript[0]->buss.size(), 1u);
    auto* bus = spawner->employeeGroupScript[0]->buss[0];
    // The link runs both ways: the group lists the bus, and the bus must point back to that same
    // group.
    EXPECT_EQ(bus->employeeGroupScript, spawner->employeeGroupScript[0]);
    EXPECT_FALSE(bus->comingPath.empty());
    EXPECT_FALSE(bus->goingPath.empty());
    EXPECT_NE(building->GetComponentInChildren<Helpers::VipVehiclePointAssigner>(), nullptr);
    auto* super = building->GetComponentInChildren<Helpers::AssignSuperEmployeePoints>();
    ASSERT_NE(super, nullptr);
    // One path for each building unit of the group, so a unit added to an asset needs a path here
    // too.
    EXPECT_EQ(super->superEmployeePath.size(), manager->workerGroup[0].buildingUnits.size());
    // The queue head carries the marker workers touch.
    EXPECT_EQ(Floors()[0].pathTowardsBricksFromBuilding[0]->gameObject().Tag(), "Point");
    EXPECT_NEAR(light.color.r, 192.0f / 255.0f, 1e-3f);
}

// Along each order every building must have strictly more items than the one before it. Building 5
// stands between 2 and 3 in the longer order, so its count has to fit between theirs. A change to
// one asset can therefore break its neighbours in either order.
TEST_F(BuildingAssetTest, SizesGrowAlongBothOrders) {
    auto items = [&](int n) {
        Restart();
        auto loaded = BuildingScripts::BuildingAssetLoader::LoadFile(world, AssetFile(n));
        // EXPECT is used because the lambda returns a count, and an ASSERT can only return from a
        // function without a result.
        EXPECT_TRUE(loaded.Ok()) << loaded.error;
        loaded.building->SetActive(true);
        driver.StepFrames(1);
        return gm->GetTotalBricksCount();
    };
    for (const std::vector<int>& order : {std::vector<int>{1, 2, 3, 4, 9, 12, 14},
                                          std::vector<int>{1, 2, 5, 3, 4, 6, 9, 12, 13, 14, 16, 17, 18}}) {
        // Starting from zero also requires the first building to have at least one item.
        int previous = 0;
        for (int n : order) {
            int count = items(n);
            EXPECT_GT(count, previous) << "Building-" << n;
            previous = count;
        }
    }
}

// Files are read on a worker thread: step frames until the answer arrives (real time).
static bool StepUntil(engine::TestDriver& driver, const bool& done) {
    // Gives up after 2000 rounds of 5 ms, so at least ten seconds of waiting. done is taken by
    // reference, which lets the loop see the moment the callback sets it.
    for (int i = 0; i < 2000 && !done; ++i) {
        driver.StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done;
}

// The service is rooted at assets and the loader turns the number into the key, so 9 becomes
// Building-9. The callbacks write to local variables by reference, which is why each load is
// waited for before its result is read. A number without a file must answer through the same
// callback, with an error naming the asset.
TEST_F(BuildingAssetTest, LoadsByKeyThroughTheAssetService) {
    engine::AssetService assets(std::filesystem::path("assets"), world.mainThread());
    BuildingScripts::BuildingAssetLoader loader(world, assets);
    BuildingScripts::BuildingAssetLoader::Result got;
    bool done = false;
    loader.Load(9, [&](const BuildingScripts::BuildingAssetLoader::Result& r) {
        got = r;
        done = true;
    });
    // The key is already known when Load returns, before the file has been read.
    EXPECT_EQ(loader.Key(), "Building-9");
    ASSERT_TRUE(StepUntil(driver, done));
    ASSERT_TRUE(got.Ok()) << got.error;
    EXPECT_EQ(got.building->Name(), "Building-9");
    EXPECT_FALSE(got.building->ActiveSelf());

    // Without this reset the next wait would end at once and got would still hold the result for
    // Building 9.
    done = false;
    loader.Load(99, [&](const BuildingScripts::BuildingAssetLoader::Result& r) {
        got = r;
        done = true;
    });
    ASSERT_TRUE(StepUntil(driver, done));
    EXPECT_FALSE(got.Ok());
    EXPECT_NE(got.error.find("Building-99"), std::string::npos) << got.error;
    EXPECT_EQ(loader.LastError(), got.error);
}

// A damaged copy fails with a message naming the asset and the field, and leaves nothing.
TEST_F(BuildingAssetTest, CorruptedCopiesNameTheField) {
    // Each case edits a fresh copy of one good file, and every text in mentions must appear in the
    // error. Keep to one fault per case, or the loader may report another one first.
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> damage;
        std::vector<std::string> mentions;
    } cases[] = {
        {"missing exit point",
         [](nlohmann::json& t) {
             Component(Child(Child(t, "Group0"), "Unit0"), "ChichenItzaPathScript").erase("exitRoofPoint");
         },
         {"ChichenItzaPathScript.exitRoofPoint", "missing"}},
        {"mistyped queue time",
         [](nlohmann::json& t) {
             Component(Child(Child(t, "Group0"), "Unit0"), "BuildingUnitScript")["timeToComplete"] = "slow";
         },
         {"BuildingUnitScript.timeToComplete", "expected a number"}},
        {"short queue path",
         [](nlohmann::json& t) {
             auto& p = Component(Child(Child(t, "Group0"), "Unit0"),
                                 "ChichenItzaPathScript")["pathTowardsBricksFromFloor"];
             // Nine numbers are three waypoints of x, y and z, which is the 3 in the expected
             // message.
             p = nlohmann::json::array({0, 0, 0, 1, 0, 0, 2, 0, 0});
         },
         {"pathTowardsBricksFromFloor", "more than 10 waypoints", "has 3"}},
        {"queue path of exactly targetIndexForEmployee",
         [](nlohmann::json& t) {
             // The path has 14 waypoints, numbered 0 to 13, so index 14 is just past its end. The
             // rule asks for strictly more points than the index.
             Component(Child(Child(t, "Group0"), "Unit0"), "BuildingUnitScript")["targetIndexForEmployee"] =
                 14;
         },
         {"more than 14 waypoints", "has 14"}},
        {"brick numbers not in sevens",
         [](nlohmann::json& t) {
             // Items are stored as flat runs of seven numbers, so one extra number leaves a
             // remainder: 14 would become 15.
             Component(Child(Child(t, "Group0"), "Unit0"), "ChichenItzaBrickScript")["roofBricks"][0]["items"]
                 .push_back(1.0);
         },
         {"roofBricks[0].items", "multiple of 7"}},
        {"empty floor list",
         [](nlohmann::json& t) {
             // A floor without items leaves no mark, so 12 marks stand against 13 ramps.
             Component(Child(Child(t, "Group0"), "Unit0"), "ChichenItzaBrickScript")["thirdFloor"] =
                 nlohmann::json::array();
         },
         {"mark 12 floors", "13 ramps"}},
        {"ramp naming no object",
         [](nlohmann::json& t) {
             Component(Child(t, "Group0"), "ChichenItzaObjectScript")["roofRamp"] = "Temporary/Ramps/nowhere";
         },
         {"ChichenItzaObjectScript.roofRamp", "Temporary/Ramps/nowhere"}},
        {"ornament lists disagree",
         [](nlohmann::json& t) {
             Component(Child(t, "Ornaments"), "BuildingOrnamentScript")["progressValue"].erase(0);
         },
         {"BuildingOrnamentScript", "disagree in length"}},
        {"unit lists disagree",
         [](nlohmann::json& t) {
             // The added name belongs to a real unit, so it resolves and only the length of the
             // list is wrong.
             Component(Child(t, "Manager"), "BuildingManagerScript")["workerGroup"][0]["buildingUnits"]
                 .push_back("Group0/Unit0");
         },
         {"workerGroup[0]", "disagree in length"}},
        {"unknown component",
         [](nlohmann::json& t) {
             // Replaces the whole component list of Doors with a single entry of a misspelt type.
             Child(t, "Doors")["components"] = {{{"type", "DoorScrpt"}}};
         },
         {"unknown component type \"DoorScrpt\""}},
        {"door on an object without a door",
         [](nlohmann::json& t) {
             // Ornaments does exist, so the lookup succeeds and the refusal comes from the missing
             // component.
             Component(Child(t, "Manager"), "BuildingManagerScript")["doorScript"] = {"Ornaments"};
         },
         {"doorScript[0]", "has no DoorScript"}},
    };
    // Building 4 is the sample because the cases name its ChichenItza components. It is read once
    // and copied for each case, so damage does not add up.
    const nlohmann::json pristine = ReadJson(AssetFile(4));
    ASSERT_TRUE(pristine.is_object());
    testsupport::TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json copy = pristine;
        c.damage(copy);
        // The copy keeps the shipped file's name, as the error is expected to begin with
        // Building-4.
        const auto file = dir / "Building-4.json";
        // The temporary stream is closed at the end of this statement, so the text is complete on
        // disk before the loader opens it.
        std::ofstream(file) << copy.dump();
        const std::size_t objectsBefore = world.ObjectCount();
        auto loaded = BuildingScripts::BuildingAssetLoader::LoadFile(world, file);
        EXPECT_FALSE(loaded.Ok());
        EXPECT_EQ(loaded.error.rfind("Building-4: ", 0), 0u) << loaded.error;
        for (const auto& m : c.mentions) {
            EXPECT_NE(loaded.error.find(m), std::string::npos) << loaded.error;
        }
        // The frame gives a removal that waits for one the time to happen before objects are
        // counted.
        driver.StepFrames(1);
        EXPECT_EQ(world.ObjectCount(), objectsBefore);
    }
}

// The generator compares for itself and answers through its exit status, where anything but 0 is a
// failure. Its normal output is discarded but its error output still shows. Without python3 the
// test is skipped, not failed.
TEST_F(BuildingAssetTest, RegeneratingGivesTheSameFiles) {
    if (std::system("python3 --version > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "python3 is not installed";
    }
    EXPECT_EQ(std::system("python3 tools/landmark_builder/landmark_builder.py --check > /dev/null"), 0);
}
