/*
 * Breaks one field in a private copy of the assets, starts the headless runner on that copy inside
 * the test process, and reads the explanation from the error panel's text lines.
 */
#include "app/HeadlessRunner.h"
#include "engine/AssetService.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "support/TempDir.h"
#include "ui/GamePlayGui.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace {

// A damaged landmark file: the player is told why the site stays empty.
TEST(LoadError, ADamagedLandmarkIsExplainedOnScreen) {
    testsupport::TempDir dir;
    const auto assets = dir.Path() / "assets";
    std::filesystem::copy(engine::AssetService::FindDefaultRoot(), assets, std::filesystem::copy_options::recursive);
    const auto file = assets / "buildings" / "Building-1.json";
    // The input stream is a temporary and closed after this statement, so the same file can be
    // rewritten below.
    nlohmann::json building = nlohmann::json::parse(std::ifstream(file));
    for (auto& child : building["children"]) {
        if (child["name"] == "Manager") {
            child["components"][0].erase("bonusPosition");
        }
    }
    std::ofstream(file) << building.dump();

    app::HeadlessRunner::Settings s;
    s.dataDir = dir.Path() / "data";
    s.assets = assets;
    app::HeadlessRunner runner(s);
    std::string error;
    ASSERT_TRUE(runner.Start(error)) << error;
    // The predicate is never true, so the run uses its whole limit. Start succeeds despite the
    // damage; the error appears only while the scene runs.
    runner.RunUntil([] { return false; }, 2.0);

    engine::World& world = runner.Session().World();
    engine::GameObject* panel = world.Find("GameplayHud/LoadErrorPanel");
    ASSERT_NE(panel, nullptr) << "the error panel is shown";
    // Joining the lines lets one comparison check their number, order and wording: asset, object
    // path, component field, reason.
    std::string shown;
    for (const engine::Text* line : UiScripts::GamePlayGui::Instance->loadErrorLines) {
        shown += line->text + "|";
    }
    EXPECT_EQ(shown, "Building-1|Building-1/Manager|BuildingManagerScript.bonusPosition|missing|");
}

} // namespace
