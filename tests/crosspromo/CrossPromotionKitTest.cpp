/*
 * Drives the cross-promotion kit end to end against a campaign server started inside the test, and
 * checks what reaches the host, the browser, the disk and the server's request counters. A test
 * launches a run on a data folder, initialises it, steps frames until a callback or request shows
 * up, then lets the run go so that its state is saved. Several tests launch again on the same
 * folder to see what the saved state changes. The clock and the loaded save record are static
 * state shared by the tests, so they are put back after use.
 */
#include "KitFixture.h"

#include <gtest/gtest.h>
#include <set>

using namespace kittest;
using SDKBundle::CPAdFormat;
using SDKBundle::CPDateHandler;
using SDKBundle::CPSaveSystem;
using Server = campaign::CampaignServer;

namespace {

// Members are destroyed in reverse order, so the server goes before the media folder it serves
// from.
class KitAgainstServer : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EngineLog().Clear();
        // The lambda reads shift at the moment of the call, so a test can move the kit's clock
        // later by assigning shift. It also holds this, which is why TearDown must install a plain
        // clock before the fixture is destroyed.
        CPDateHandler::Now = [this] { return std::chrono::system_clock::now() + shift; };
        std::filesystem::create_directories(media.Path());
        // The temporary stream closes at the end of the statement, so the picture is complete on
        // disk before the server starts.
        std::ofstream(media / "inter.png", std::ios::binary) << TinyPng();
        std::ofstream(media / "square.png", std::ios::binary) << TinyPng();
        server =
            std::make_unique<Server>(Feed({Ad(1, "interstitial", 1, 3, "inter.png", "app_start", "?c=spring"),
                                           Ad(2, "square", 1, 3, "square.png", "homescreen")}),
                                     media.Path());
        ASSERT_TRUE(server->Start());
    }
    void TearDown() override {
        CPDateHandler::Now = [] { return std::chrono::system_clock::now(); };
        CPSaveSystem::savedData.reset();
    }
    std::filesystem::path Cache() const { return data / ".CPAssets"; }
    // Runs launched in one test share the data folder and the server. A second launch therefore
    // starts from what the first one saved, while the server's counters go on adding up.
    std::unique_ptr<KitRun> Launch() { return std::make_unique<KitRun>(data.Path(), server->Base()); }

    testsupport::TempDir data;
    testsupport::TempDir media;
    std::unique_ptr<Server> server;
    std::chrono::hours shift{0};
};

TEST_F(KitAgainstServer, AFreshFeedIsFetchedOnceAndServedFromTheCacheWhileFresh) {
    {
        auto run = Launch();
        ASSERT_TRUE(run->Initialize(42));
        // The front entry is checked because no ready callback may come before the host hears that
        // the kit is initialised.
        EXPECT_EQ(run->host.calls.front(), "initialized");
        EXPECT_EQ(server->LastGameId(), "42");
        ASSERT_TRUE(run->WaitForCalls("interstitial ready"));
        ASSERT_TRUE(run->WaitForCalls("square ready"));
    } // saved on the way out
    EXPECT_TRUE(std::filesystem::exists(Cache() / "CPData.save"));
    // The feed is built with the default cache duration of 24 hours, so at 23 hours the second
    // launch must still use the stored JSON and the request count stays at 1.
    shift = std::chrono::hours(23);
    {
        auto run = Launch();
        ASSERT_TRUE(run->Initialize(42));
        EXPECT_EQ(run->host.calls.front(), "initialized");
        EXPECT_TRUE(engine::EngineLog().Contains("CPLog : Cached JSON will be used"));
    }
    EXPECT_EQ(server->Count("/api/"), 1);
    {
        auto run = Launch(); // another app does not get this app's campaign
        // The clock has not moved since the last launch, so only the different app id can cause
        // this second feed request.
        ASSERT_TRUE(run->Initialize(43));
    }
    EXPECT_EQ(server->Count("/api/"), 2);
    // App 43's feed was stored at shift 23. At shift 47 it is at least 24 hours old, which uses up
    // its cache duration and forces the third request.
    shift = std::chrono::hours(23 + 24); // a day after app 43's feed came
    {
        auto run = Launch();
        ASSERT_TRUE(run->Initialize(43));
    }
    EXPECT_EQ(server->Count("/api/"), 3);
}

TEST_F(KitAgainstServer, A304KeepsTheCachedMedia) {
    {
        auto run = Launch();
        ASSERT_TRUE(run->Initialize());
        ASSERT_TRUE(run->WaitForCalls("interstitial ready"));
        ASSERT_TRUE(run->WaitForCalls("square ready"));
    }
    const auto first = server->IfModifiedSince();
    ASSERT_EQ(first.size(), 2u);
    // With nothing cached yet, the kit sends the year 1 date, which is older than any file the
    // server has.
    EXPECT_EQ(first[0], "Mon, 01 Jan 0001 00:00:00 GMT");
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(Cache())) {
        // The cache folder also holds the save file, so only the pictures are collected: one for
        // each of the two ads.
        if (e.path().extension() == ".png") {
            files.push_back(e.path());
        }
    }
    ASSERT_EQ(files.size(), 2u);
    // The time is taken after the first run has ended, so a rewrite by the second run would show
    // up in the last check.
    const auto written = std::filesystem::last_write_time(files[0]);
    {
        auto run = Launch();
        ASSERT_TRUE(run->Initialize());
        ASSERT_TRUE(run->WaitForCalls("interstitial ready"));
        ASSERT_TRUE(run->WaitForCalls("square ready"));
        EXPECT_TRUE(run->kit.CreativeReady("app_start", CPAdFormat::interstitial));
    }
    const auto second = server->IfModifiedSince();
    // The server keeps the headers of both runs: entries 0 and 1 come from the first launch, 2 and
    // 3 from the second.
    ASSERT_EQ(second.size(), 4u);
    EXPECT_NE(second[2], first[0]); // the stored Last-Modified goes back to the server
    // The log is cleared in SetUp and not between the launches, so the count of two covers the
    // whole test, one message for each picture.
    EXPECT_EQ(engine::EngineLog().Count("didn't change, we'll use the cached one"), 2u);
    EXPECT_EQ(std::filesystem::last_write_time(files[0]), written);
}

TEST_F(KitAgainstServer, AShownInterstitialTracksOnceAndItsClickJoinsTheQueryWithAnAmpersand) {
    auto run = Launch();
    ASSERT_TRUE(run->Initialize());
    ASSERT_TRUE(run->WaitForCalls("interstitial ready"));
    // Showing the ad calls the fixture's canvas factory, which sets run->shown. It stays null when
    // no display was built, and the tests use that to tell whether anything was shown.
    run->kit.AskCreative("app_start", CPAdFormat::interstitial);
    ASSERT_NE(run->shown, nullptr);
    EXPECT_EQ(run->host.Count("interstitial start"), 1);
    EXPECT_EQ(run->host.Count("interstitial shown"), 1);
    ASSERT_NE(run->shown->image->pixels, nullptr);
    EXPECT_GT(run->shown->image->pixels->width, 0);
    // The close button comes after its delay; a second impression call sends nothing.
    EXPECT_FALSE(run->shown->closeBtn->gameObject().ActiveSelf());
    run->driver.RunFor(5.2);
    EXPECT_TRUE(run->shown->closeBtn->gameObject().ActiveSelf());
    // Two clicks in a row must open one address, as the size check on run->opened shows.
    run->shown->clickArea->onClick.Invoke();
    run->shown->clickArea->onClick.Invoke();
    ASSERT_TRUE(run->RunUntil([&] { return server->Count("/impression/1") >= 1; }));
    // Waiting for the first impression alone would miss a duplicate that arrives later, so more
    // frames run before the exact count.
    run->driver.StepFrames(20);
    EXPECT_EQ(server->Count("/impression/1"), 1);
    ASSERT_EQ(run->opened.size(), 1u);
    // A find result of 0 means the address starts with this text. Ad 1's click link already ends
    // in "?c=spring", so the kit's own parameter has to follow with "&".
    EXPECT_EQ(run->opened[0].find(server->Base() + "/click/1?c=spring&remote_click_id="), 0u)
        << run->opened[0];
    // The first and the last question mark are at the same position, so there is exactly one.
    EXPECT_EQ(run->opened[0].find('?'), run->opened[0].rfind('?'));
}

TEST_F(KitAgainstServer, ACreativeWhoseMediaLeftTheCacheIsNotShownNorCounted) {
    auto run = Launch();
    ASSERT_TRUE(run->Initialize());
    ASSERT_TRUE(run->WaitForCalls("interstitial ready"));
    // The files go after the ready callback, so the kit has to notice the loss when it is asked to
    // show the ad, not rely on its earlier check.
    for (const auto& e : std::filesystem::directory_iterator(Cache())) {
        if (e.path().extension() == ".png") {
            std::filesystem::remove(e.path());
        }
    }
    run->kit.AskCreative("app_start", CPAdFormat::interstitial);
    EXPECT_EQ(run->shown, nullptr);
    EXPECT_EQ(run->host.Count("interstitial failed app_start"), 1);
    // These frames give a wrongly sent impression time to reach the server before the count is
    // expected to be zero.
    run->driver.StepFrames(30);
    EXPECT_EQ(server->Count("/impression/"), 0);
    // A placement the ad does not list fails the same way.
    run->kit.AskCreative("game_end", CPAdFormat::square);
    EXPECT_EQ(run->host.Count("square failed game_end"), 1);
}

TEST_F(KitAgainstServer, FailingMediaDownloadsStopAfterFiveAttemptsAndTellTheHost) {
    // Set before the launch so that the first download attempt already fails.
    server->SetMediaFailing(true);
    auto run = Launch();
    ASSERT_TRUE(run->Initialize());
    ASSERT_TRUE(run->RunUntil(
        [&] { return run->host.Count("media failed " + server->Base() + "/media/inter.png") == 1; }, 3000));
    // A sixth attempt would fall into this extra time, which is what makes the exact count of 5
    // meaningful.
    run->driver.RunFor(2.0);
    EXPECT_EQ(server->Count("/media/inter.png"), 5);
    EXPECT_TRUE(engine::EngineLog().Contains("will try again in 8 seconds"));
    EXPECT_TRUE(engine::EngineLog().Contains("failed after 5 attempts: HTTP 500"));
    EXPECT_FALSE(run->kit.CreativeReady("app_start", CPAdFormat::interstitial));
}

// A server that hangs, fails or cuts the feed short: one failure callback with a logged
// reason, no campaign, and the last good cache left as it was.
TEST_F(KitAgainstServer, ABrokenServerLeavesTheKitIdleWithTheLastGoodCache) {
    {
        auto run = Launch();
        ASSERT_TRUE(run->Initialize());
        ASSERT_TRUE(run->WaitForCalls("interstitial ready"));
        ASSERT_TRUE(run->WaitForCalls("square ready"));
    }
    // Read only after the first run's scope has closed, because the KitRun destructor saves once
    // more.
    const std::string goodState = ReadFile(Cache() / "CPData.save");
    shift = std::chrono::hours(48); // the cached feed has expired: the kit must ask again
    // Hang ends at the fixture's 500 ms deadline with no HTTP status, hence the 0. For the
    // truncated feed only the common prefix is checked, not a status.
    const struct {
        Server::FeedMode mode;
        const char* logged;
    } cases[] = {
        {Server::FeedMode::Hang, "JSON Request failed : 0 - "},
        {Server::FeedMode::Error500, "JSON Request failed : 500 - "},
        {Server::FeedMode::Truncated, "JSON Request failed : "},
    };
    for (const auto& c : cases) {
        // Without this, a message left by the previous case could satisfy the log checks of the
        // next.
        engine::EngineLog().Clear();
        server->SetFeedMode(c.mode);
        auto run = Launch();
        // Initialize returns true once the load has ended either way. The next line is what proves
        // that it failed, and that the host was told once and nothing else.
        ASSERT_TRUE(run->Initialize()) << static_cast<int>(c.mode);
        EXPECT_EQ(run->host.calls, std::vector<std::string>{"failed"});
        EXPECT_TRUE(engine::EngineLog().Contains(c.logged)) << static_cast<int>(c.mode);
        EXPECT_TRUE(engine::EngineLog().Contains("JSON Failed loading, try to init the Kit again."));
        EXPECT_FALSE(run->kit.ads->Campaign.has_value());
        run->kit.AskCreative("app_start", CPAdFormat::interstitial);
        EXPECT_EQ(run->shown, nullptr);
        // Destroying the run makes the kit save. The file is compared afterwards, so the check
        // also covers what an idle kit writes on its way out.
        run.reset();
        EXPECT_EQ(ReadFile(Cache() / "CPData.save"), goodState);
    }
}

TEST_F(KitAgainstServer, FiftyHostileMediaAddressesWriteNothingOutsideTheCache) {
    // There are twenty tails and fifty ads, so tails repeat. As twenty is even, a tail's position
    // fixes its side: even positions land in the query, odd ones in the path.
    const std::vector<std::string> tails = {"..",
                                            "../..",
                                            "../../escape.png",
                                            "..%2F..%2Fescape.png",
                                            "%2e%2e%2fescape",
                                            "/etc/passwd",
                                            "%00.png",
                                            "a%00b",
                                            "....//....//x",
                                            "..\\\\..\\\\x.png" /* JSON-escaped backslashes */,
                                            "~/x",
                                            "$HOME",
                                            "`id`",
                                            "%2F",
                                            "%5C..%5C",
                                            "CON",
                                            "x.png/..",
                                            ".hidden",
                                            "-rf",
                                            std::string(3000, 'a') + ".png"};
    std::vector<std::string> ads;
    for (int i = 0; i < 50; ++i) {
        // The index is appended to keep the addresses distinct. For example, i = 21 picks tail 1,
        // is odd and gives the path "../..21", while i = 20 gives "inter.png?n=..20".
        const std::string tail = tails[static_cast<std::size_t>(i) % tails.size()];
        // Half in the query (the server still answers with a picture), half in the path.
        const std::string media =
            i % 2 == 0 ? "inter.png?n=" + tail + std::to_string(i) : tail + std::to_string(i);
        ads.push_back(Ad(100 + i,
                         i % 3 == 0   ? "square"
                         : i % 3 == 1 ? "interstitial"
                                      : "native",
                         i, 5, media));
    }
    server->SetFeed(Feed(ads));
    const auto outside = data.Path().parent_path();
    // Names already present beside the data folder are noted before the launch, so that they are
    // not blamed on the kit.
    std::set<std::string> before;
    for (const auto& e : std::filesystem::directory_iterator(outside)) {
        before.insert(e.path().filename().string());
    }
    auto run = Launch();
    ASSERT_TRUE(run->Initialize());
    ASSERT_TRUE(run->kit.ads->Campaign.has_value());
    ASSERT_EQ(run->kit.ads->Campaign->Ads.size(), 50u);
    SDKBundle::CPFileManager& files = *run->kit.files;
    for (const auto& ad : run->kit.ads->Campaign->Ads) {
        files.LoadAsset(ad->AdMedia); // every address, not only the three selected ones
    }
    // Neither a pending load nor a scheduled call may remain, or a late write could land after the
    // folders have been scanned.
    ASSERT_TRUE(run->RunUntil([&] { return files.Pending() == 0 && !files.IsInvoking(); }, 6000));
    for (const auto& e : std::filesystem::recursive_directory_iterator(data.Path())) {
        const auto relative = std::filesystem::relative(e.path(), data.Path());
        if (relative == ".CPAssets" || relative == "device_id") {
            continue;
        }
        // The parent must be the cache folder itself, so a subfolder made from a slash in an
        // address fails too.
        EXPECT_EQ(relative.parent_path(), ".CPAssets") << relative;
        // The bound on the name length catches a file named after its address, such as the one
        // with 3000 letters.
        EXPECT_LE(relative.filename().string().size(), 21u) << relative;
    }
    // The shared temporary folder changes under other programs: look for what these names would make.
    for (const auto& e : std::filesystem::directory_iterator(outside)) {
        const std::string name = e.path().filename().string();
        EXPECT_TRUE(before.count(name) ||
                    (name.find("escape") == std::string::npos && name.find("passwd") == std::string::npos))
            << e.path();
    }
    // Shows that downloads really took place; otherwise the checks above could pass because
    // nothing was fetched.
    EXPECT_GT(server->Count("/media/inter.png"), 0);
}

TEST_F(KitAgainstServer, TheStorePageOpensOnlyWithTheStoresSchemeAndAPlainId) {
    auto run = Launch();
    EXPECT_TRUE(run->kit.openAppInStore("com.example.harborrush"));
    EXPECT_FALSE(run->kit.openAppInStore("x&id=evil"));
    EXPECT_FALSE(run->kit.openAppInStore("a b"));
    EXPECT_FALSE(run->kit.openAppInStore("../x"));
    // One entry for four calls: the refused ids must not reach the browser at all.
    EXPECT_EQ(run->opened, std::vector<std::string>{"market://details?id=com.example.harborrush"});
}

TEST_F(KitAgainstServer, AKitThatIsNotInitialisedOrNotInUseDoesNothing) {
    auto run = Launch();
    run->kit.AskCreative("app_start", CPAdFormat::interstitial);
    run->kit.useCPKit = false;
    // Called directly because KitRun::Initialize would step frames waiting for a callback that
    // must not come here.
    run->kit.InitializeCrossPromo(SDKBundle::REQUEST_SERVER::PREPROD, 7, &run->host);
    run->driver.StepFrames(30);
    EXPECT_FALSE(run->kit.isInit);
    EXPECT_TRUE(run->host.calls.empty());
    EXPECT_EQ(server->Requests(), 0);
}

TEST(CPSaveSystem, TheStateFileRoundTripsAndABadOneIsIgnored) {
    testsupport::TempDir dir;
    CPSaveSystem::SetDataDirectory(dir.Path());
    SDKBundle::CPSaveData d;
    d.AdsDisplayNumbers = {{3, 2}};
    d.AdsFirstDisplayCycle = {{3, "2027/01/02 10:00:00"}};
    d.AssetLastModified = {{"date_/x.png", "Sat, 02 Jan 2027 10:00:00 GMT"}};
    d.LastJSON = "{}";
    d.JSONAppId = 12;
    d.JSONEnvironment = "PREPROD";
    d.SelectedAdsForFormat = {{"square", 3}};
    d.UDID = "cp0123";
    ASSERT_TRUE(CPSaveSystem::Write(d));
    CPSaveSystem::LoadCPData();
    ASSERT_TRUE(CPSaveSystem::savedData);
    EXPECT_EQ(CPSaveSystem::savedData->AdsDisplayNumbers, d.AdsDisplayNumbers);
    EXPECT_EQ(CPSaveSystem::savedData->SelectedAdsForFormat, d.SelectedAdsForFormat);
    EXPECT_EQ(CPSaveSystem::savedData->UDID, "cp0123");
    // Written by an earlier build under the older record name: read as the same record.
    std::string older = ReadFile(CPSaveSystem::SavePath());
    // 22 is the length of "SDKBundle.CPSaveSystem", so the "+CPSaveData" after it stays in place.
    older.replace(older.find("SDKBundle.CPSaveSystem"), 22, "CrossPromotion.CPSaveSystem");
    std::ofstream(CPSaveSystem::SavePath(), std::ios::binary) << older;
    CPSaveSystem::LoadCPData();
    EXPECT_TRUE(CPSaveSystem::savedData);
    // A good record is still loaded when the first bad text is read, so a failed load must also
    // clear it. The last text has the right type but none of the fields.
    for (const char* bad :
         {"", "garbage", "{\"type\":\"Other\"}", "{\"type\":\"SDKBundle.CPSaveSystem+CPSaveData\"}"}) {
        std::ofstream(CPSaveSystem::SavePath(), std::ios::binary) << bad;
        CPSaveSystem::LoadCPData();
        EXPECT_FALSE(CPSaveSystem::savedData) << bad;
    }
    // This test has no fixture to clean up after it, so it drops the static record itself.
    CPSaveSystem::savedData.reset();
}

} // namespace
