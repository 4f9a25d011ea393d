/*
 * Runs the headless game against a local campaign server and judges the cross-promotion kit by
 * what the server counted, what the engine log holds and what is left in the data folder. The
 * fixture starts the server before each test body, and Game builds a runner pointed at it, with or
 * without the development settings. One test expects total silence towards the server; the other
 * launches twice on one folder, so the second launch can use what the first one stored.
 */
#include "CampaignServer.h"
#include "app/HeadlessRunner.h"
#include "crosspromo/CPSaveSystem.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "scenes/MainScene.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

std::string Read(const std::filesystem::path& p) {
    // A file that cannot be opened reads as an empty string, with no error. The paths used here
    // are relative, so the working directory matters.
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The game on the real scenes beside a campaign server that serves the example campaign.
class CrossPromoScenario : public ::testing::Test {
protected:
    void SetUp() override {
        // The log outlives a single test, so lines left by an earlier one could satisfy the
        // Contains and Count checks below.
        engine::EngineLog().Clear();
        server = std::make_unique<campaign::CampaignServer>(Read("tools/campaign_server/example/feed.json"),
                                                            "tools/campaign_server/example/media");
        ASSERT_TRUE(server->Start());
    }
    // Needs the server from SetUp, and returns a runner that is not started yet. Each call uses
    // the same data folder, which is how state passes from one launch to the next.
    std::unique_ptr<app::HeadlessRunner> Game(bool developmentKit) {
        app::HeadlessRunner::Settings s;
        s.dataDir = dir.Path();
        // The addresses are configured either way; only --cp-server initialises the kit.
        s.startup.cpProductionUrl = server->Base();
        s.startup.cpPreproductionUrl = server->Base();
        if (developmentKit) {
            s.startup.cpServerUrl = server->Base();
            s.startup.cpAppId = 7;
        }
        return std::make_unique<app::HeadlessRunner>(s);
    }
    testsupport::TempDir dir;
    std::unique_ptr<campaign::CampaignServer> server;
};

TEST_F(CrossPromoScenario, WithoutTheDevelopmentFlagTheGameNeverSpeaksToTheServer) {
    auto game = Game(false);
    std::string error;
    ASSERT_TRUE(game->Start(error)) << error;
    game->RunFor(20.0);
    ASSERT_NE(game->Session().World().scenes().ActiveScene(), nullptr);
    EXPECT_EQ(game->Session().World().scenes().ActiveScene()->Name(), scenes::MainScene::name);
    game->Pause();
    game->Resume();
    ASSERT_TRUE(game->Relaunch(0.0, error)) << error;
    game->RunFor(10.0);
    // Quit before counting, so that a request sent during shutdown would be caught too.
    game.reset();
    EXPECT_EQ(server->Requests(), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / ".CPAssets"));
}

TEST_F(CrossPromoScenario, TheDevelopmentRunShowsTheCreativesAndKeepsTheirState) {
    auto game = Game(true);
    std::string error;
    ASSERT_TRUE(game->Start(error)) << error;
    ASSERT_TRUE(game->RunUntil([&] { return server->Count("/impression/101/app_start") == 1; }, 30.0));
    ASSERT_TRUE(game->RunUntil([&] { return server->Count("/impression/10") == 3; }, 10.0));
    EXPECT_EQ(server->Count("/api/v1/campaigns/placements"), 1);
    EXPECT_EQ(server->LastGameId(), "7");
    // The line may already have been logged during the waits above; the game is stepped further
    // only if it has not.
    EXPECT_TRUE(
        engine::EngineLog().Contains("CPLog : Showing CloseBtn") ||
        game->RunUntil([] { return engine::EngineLog().Contains("CPLog : Showing CloseBtn"); }, 10.0));
    // The reset also has to precede the assignment below, which would otherwise build the second
    // runner while the first still held the folder.
    game.reset(); // quitting saves the kit's state
    EXPECT_TRUE(std::filesystem::exists(dir / ".CPAssets" / "CPData.save"));
    // The next launch takes the campaign from the cache and its media from 304 answers.
    game = Game(true);
    ASSERT_TRUE(game->Start(error)) << error;
    // The server keeps counting across launches: 2 means one app_start impression from each, while
    // the placements count staying at 1 shows that the second launch did not ask for the campaign
    // again.
    ASSERT_TRUE(game->RunUntil([&] { return server->Count("/impression/101/app_start") == 2; }, 30.0));
    EXPECT_EQ(server->Count("/api/v1/campaigns/placements"), 1);
    // The three media answers arrive in any order, some after the interstitial is up.
    EXPECT_TRUE(game->RunUntil(
        [] { return engine::EngineLog().Count("didn't change, we'll use the cached one") == 3u; }, 10.0));
}

} // namespace
