#include "app/GameSession.h"
#include "buildings/BuildingManagerScript.h"
#include "buildings/BuildingOrderManager.h"
#include "buildings/BuildingUnitScript.h"
#include "buildings/ReferenceManager.h"
#include "engine/AssetService.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "frontend/GameWindow.h"
#include "frontend/WindowFixture.h"
#include "gameplay/GameManager.h"
#include "support/TempDir.h"
#include "ui/HudLayout.h"
#include "workers/BussScript.h"
#include "world/SiteFraming.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <string>

namespace frontend::test {
namespace {

namespace fs = std::filesystem;

struct Case {
    int building;
    glm::ivec2 window;
};

std::vector<int> BuildingNumbers() {
    std::vector<int> numbers;
    const std::regex name("Building-([0-9]+)\\.json");
    for (const auto& entry : fs::directory_iterator(engine::AssetService::FindDefaultRoot() / "buildings")) {
        std::smatch m;
        const std::string file = entry.path().filename().string();
        if (std::regex_match(file, m, name)) {
            numbers.push_back(std::stoi(m[1]));
        }
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (int n : BuildingNumbers()) {
        cases.push_back({n, {540, 960}});
        cases.push_back({n, {960, 540}});
    }
    return cases;
}

class SiteInView : public ::testing::TestWithParam<Case> {};

// The least share of the clear view's width or height the finished landmark spans.
constexpr float kLandmarkSpan = 0.45f;

// A new game whose first landmark is `building`: an asset folder where the first
// number of the order names that building's file.
bool OpenOn(app::GameSession& session, const testsupport::TempDir& data, const testsupport::TempDir& assets,
            int building, std::string& error) {
    const fs::path real = engine::AssetService::FindDefaultRoot();
    fs::create_directories(assets / "buildings");
    fs::create_directory_symlink(real / "audio", assets / "audio");
    int first = 0;
    {
        app::GameSession probe;
        testsupport::TempDir probeData;
        if (!probe.Open(probeData.Path(), error)) {
            return false;
        }
        first = Managers::BuildingOrderManager::Instance->getMyBuildingNumber(0);
    }
    fs::create_symlink(real / "buildings" / ("Building-" + std::to_string(building) + ".json"),
                       assets / "buildings" / ("Building-" + std::to_string(first) + ".json"));
    return session.Open(data.Path(), error, assets.Path());
}

// Steps the game's logic (the start-up screens first) until the game scene has framed
// its building; `sceneStart` is the game time at which the game scene opened. The
// asset is read on another thread in wall-clock time: each step first waits for that
// work, as the headless runner does, so a loaded machine spends no game time on it.
SiteFraming* StepUntilFramed(engine::World& world, double& sceneStart) {
    sceneStart = -1.0;
    for (int i = 0; i < 20000; ++i) {
        auto* framing = world.FindObjectOfType<SiteFraming>();
        if (framing != nullptr && sceneStart < 0.0) {
            sceneStart = world.time().time;
        }
        if (framing != nullptr && framing->Framed()) {
            return framing;
        }
        if (!world.mainThread().WaitForBackground(std::chrono::seconds(30))) {
            return nullptr;
        }
        world.Step(1.0f / 60.0f);
    }
    return nullptr;
}

// From the first frames, the pile, the queue and the bus stop of unit 0 lie inside
// the part of the window that the HUD leaves clear, for every landmark and in both
// window shapes, and the first bus is seen arriving within two seconds; the finished
// landmark still spans a good part of the view.
TEST_P(SiteInView, PileQueueAndBusStopOfUnitZeroAreInTheClearView) {
    const Case c = GetParam();
    testsupport::TempDir data;
    testsupport::TempDir assets;
    app::GameSession session;
    std::string error;
    ASSERT_TRUE(OpenOn(session, data, assets, c.building, error)) << error;
    engine::World& world = session.World();
    GameWindow window(world, HiddenWindow(c.window));
    if (!window.Open()) {
        GTEST_SKIP() << "no window here: " << window.Error();
    }
    engine::Camera::SetScreenSize(world, window.window().DrawableSize().x, window.window().DrawableSize().y);
    double sceneStart = 0.0;
    SiteFraming* framing = StepUntilFramed(world, sceneStart);
    ASSERT_NE(framing, nullptr) << "building " << c.building << " never framed";
    // No later than the first second of the game scene.
    EXPECT_LT(world.time().time - sceneStart, 1.0);
    window.RunFrame();

    const glm::vec2 screen(engine::Camera::ScreenSize(world));
    EXPECT_EQ(glm::ivec2(screen), window.window().DrawableSize());
    const glm::vec4 area = framing->hud != nullptr ? framing->hud->ClearArea() : glm::vec4(0, 0, 1, 1);
    const glm::vec2 lo = glm::vec2(area.x, area.y) * screen;
    const glm::vec2 hi = glm::vec2(area.z, area.w) * screen;
    if (c.window.x > c.window.y) {
        EXPECT_GT(area.w - area.y, 0.95f) << "in landscape the HUD keeps to the sides";
        EXPECT_GT(area.z - area.x, 0.5f);
    } else {
        EXPECT_GT(area.w - area.y, 0.5f);
    }
    const engine::Camera* camera = engine::Camera::Main(world);
    ASSERT_NE(camera, nullptr);
    auto expectInView = [&](const glm::vec3& p, const std::string& what) {
        const glm::vec3 s = camera->WorldToScreenPoint(p);
        EXPECT_GT(s.z, 0.0f) << what;
        EXPECT_TRUE(s.x >= lo.x && s.x <= hi.x && s.y >= lo.y && s.y <= hi.y)
            << "building " << c.building << ": " << what << " at (" << s.x << ", " << s.y << ") outside ("
            << lo.x << ", " << lo.y << ")-(" << hi.x << ", " << hi.y << ")";
    };

    // The landmark, as it will stand, is the subject: it spans a good part of the view.
    glm::vec2 landmarkLo(1e9f);
    glm::vec2 landmarkHi(-1e9f);
    for (const Managers::Bricks& group : Managers::GameManager::Instance->bricks) {
        for (const auto* list : {&group.listOfBricks, &group.listOfDoorAndWindows}) {
            for (const engine::GameObject* item : *list) {
                const glm::vec3 s = camera->WorldToScreenPoint(item->transform().Position());
                landmarkLo = glm::min(landmarkLo, glm::vec2(s));
                landmarkHi = glm::max(landmarkHi, glm::vec2(s));
            }
        }
    }
    const glm::vec2 span = (landmarkHi - landmarkLo) / (hi - lo);
    EXPECT_GT(std::max(span.x, span.y), kLandmarkSpan) << "building " << c.building << ": the landmark spans "
                                                       << span.x << " x " << span.y << " of the view";

    const auto* manager = BuildingScripts::BuildingManagerScript::Instance;
    ASSERT_NE(manager, nullptr);
    const Managers::WorkingGroup& group = manager->workerGroup.at(0);
    const Helpers::TempObjects& pile = group.tempObjects.at(0);
    ASSERT_FALSE(pile.bricksStack.empty());
    for (const engine::GameObject* piece : pile.bricksStack) {
        expectInView(piece->transform().Position(), "pile piece " + piece->Name());
    }
    const auto& registry = *Managers::ReferenceManager::Instance;
    const Managers::FloorPath& floor =
        registry.buildingReferenceScript.at(0).buildingPath.at(0).buildingPath.at(0);
    const int joinAt = group.buildingUnits.at(0)->targetIndexForEmployee;
    for (int k = 0; k <= joinAt && k < static_cast<int>(floor.pathTowardsBricksFromBuilding.size()); ++k) {
        expectInView(floor.pathTowardsBricksFromBuilding[static_cast<std::size_t>(k)]->Position(),
                     "queue place " + std::to_string(k));
    }
    for (const Helpers::BussScript* bus : world.FindObjectsOfType<Helpers::BussScript>(true)) {
        if (bus->index == 0 && !bus->comingPath.empty()) {
            expectInView(bus->comingPath.back()->Position(), "bus stop");
        }
    }

    // The first crew's bus drives into view within two seconds of the start.
    auto busInView = [&] {
        for (const Helpers::BussScript* bus : world.FindObjectsOfType<Helpers::BussScript>()) {
            const glm::vec3 s = camera->WorldToScreenPoint(bus->transform().Position());
            if (s.z > 0.0f && s.x >= lo.x && s.x <= hi.x && s.y >= lo.y && s.y <= hi.y) {
                return true;
            }
        }
        return false;
    };
    bool seen = busInView();
    while (!seen && world.time().time - sceneStart < 2.0) {
        world.Step(1.0f / 60.0f);
        seen = busInView();
    }
    EXPECT_TRUE(seen) << "building " << c.building << ": no bus in view by " << world.time().time - sceneStart
                      << " s";
}

// Turning the window (a phone rotated, a desktop window resized) moves the HUD and
// frames the site again for the new shape.
TEST(SiteInViewTurning, TurningTheWindowFramesTheSiteAgain) {
    testsupport::TempDir data;
    app::GameSession session;
    std::string error;
    ASSERT_TRUE(session.Open(data.Path(), error)) << error;
    engine::World& world = session.World();
    engine::Camera::SetScreenSize(world, 540, 960);
    double sceneStart = 0.0;
    SiteFraming* framing = StepUntilFramed(world, sceneStart);
    ASSERT_NE(framing, nullptr);
    const engine::Camera* camera = engine::Camera::Main(world);
    const glm::vec3 portrait = camera->transform().Position();
    engine::Camera::SetScreenSize(world, 960, 540);
    world.Step(1.0f / 60.0f);
    EXPECT_GT(glm::length(camera->transform().Position() - portrait), 0.5f) << "the camera stayed put";
    const glm::vec4 area = framing->hud->ClearArea();
    EXPECT_GT(area.x, 0.1f) << "the HUD went to the sides";
    const glm::vec2 lo = glm::vec2(area.x, area.y) * glm::vec2(960.0f, 540.0f);
    const glm::vec2 hi = glm::vec2(area.z, area.w) * glm::vec2(960.0f, 540.0f);
    const auto& pile = BuildingScripts::BuildingManagerScript::Instance->workerGroup.at(0).tempObjects.at(0);
    for (const engine::GameObject* piece : pile.bricksStack) {
        const glm::vec3 s = camera->WorldToScreenPoint(piece->transform().Position());
        EXPECT_TRUE(s.z > 0.0f && s.x >= lo.x && s.x <= hi.x && s.y >= lo.y && s.y <= hi.y)
            << piece->Name() << " at (" << s.x << ", " << s.y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLandmark, SiteInView, ::testing::ValuesIn(Cases()), [](const auto& info) {
    const Case& c = info.param;
    return "Building" + std::to_string(c.building) + "_" + std::to_string(c.window.x) + "x" +
           std::to_string(c.window.y);
});

} // namespace
} // namespace frontend::test
