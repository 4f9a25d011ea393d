/*
 * Launches the game headless against a loopback HTTP server and checks how the downloaded A/B
 * file, the stored preferences and the failover table decide the values the game uses. A test puts
 * the file's text in `body`, starts an AbLaunch, then reads Preferences, the store, the engine log
 * and the reported state. Seed prepares a folder as an earlier launch would have left it, so it
 * has to run before the launch opens that folder. The later tests cover downloads that fail and an
 * earned reduction that must outlast a relaunch.
 */
#include "app/HeadlessRunner.h"
#include "economy/DataManager.h"
#include "economy/EarnedUpgradeTime.h"
#include "economy/Preferences.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// A launch of the real game through its start-up scenes, with the A/B address given.
class AbLaunch {
public:
    explicit AbLaunch(const std::filesystem::path& dir, std::string url) {
        app::HeadlessRunner::Settings s;
        s.dataDir = dir;
        s.startup.abReleaseUrl = std::move(url);
        // Limits this short keep the failing downloads quick; the time bound in the failed
        // download test rests on them.
        s.startup.abLimits.deadline = 700ms;
        s.startup.abLimits.connectTimeout = 500ms;
        runner = std::make_unique<app::HeadlessRunner>(s);
    }
    bool Start() {
        std::string error;
        return runner->Start(error);
    }
    bool Relaunch() {
        std::string error;
        return runner->Relaunch(0.0, error);
    }
    engine::PreferenceStore& Store() { return DataManager::Store(); }
    std::string State() const { return runner->Report().abTestState; }

    std::unique_ptr<app::HeadlessRunner> runner;
};

// Writes preferences into a folder the game has not opened yet. The store is a local, so this
// handle is gone before the launch opens the same file. The function returns void because
// ASSERT_TRUE needs that.
void Seed(const std::filesystem::path& dir, const std::function<void(engine::PreferenceStore&)>& write) {
    std::filesystem::create_directories(dir);
    auto store = engine::PreferenceStore::Open(dir / "preferences.db");
    write(*store);
    ASSERT_TRUE(store->Flush());
}

class AbTestingScenario : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EngineLog().Clear();
        // The handler reads `body` at each request, so a test can change the file between two
        // launches without registering anything again.
        server.Http().Get("/ab.json", [this](const httplib::Request&, httplib::Response& res) {
            ++requests;
            res.set_content(body, "application/json");
        });
        server.Start();
    }
    testsupport::TempDir dir;
    testsupport::LoopbackServer server;
    std::string body;
    // Atomic because the server's thread counts while the test's thread reads.
    std::atomic<int> requests{0};
};

// Each case has a folder and a launch of its own. The file holds no test cases, so what changes
// comes from DefaultValues meeting the seeded store.
TEST_F(AbTestingScenario, TheFileOverridesDefaultsByTheRulesOfEachKind) {
    const struct {
        const char* name;
        const char* defaults;
        std::function<void(engine::PreferenceStore&)> seed;
        std::function<void(const Preferences&)> check;
    } cases[] = {
        {"a missing integer keeps the stored value, a missing boolean switches off", R"({"ab_test_users":0})",
         [](engine::PreferenceStore& s) {
             s.SetInt("interstitial_frequency", 77);
             s.SetInt("bonus_golden", 1);
         },
         [](const Preferences& p) {
             EXPECT_EQ(p.Interstitial_frequency(), 77);
             EXPECT_EQ(p.Bonus_golden(), 0);
         }},
        {"\"Enabled\" is not \"enabled\"", R"({"bonus_falling":"Enabled"})",
         [](engine::PreferenceStore& s) { s.SetInt("bonus_falling", 0); },
         [](const Preferences& p) { EXPECT_EQ(p.Bonus_falling(), 0); }},
        {"\"enabled\" switches the falling bonus on", R"({"bonus_falling":"enabled"})",
         [](engine::PreferenceStore& s) { s.SetInt("bonus_falling", 0); },
         [](const Preferences& p) { EXPECT_EQ(p.Bonus_falling(), 1); }},
        {"a number given as text counts as missing", R"({"interstitial_frequency":"90","bonus_vip":1})",
         [](engine::PreferenceStore& s) { s.SetInt("interstitial_frequency", 44); },
         [](const Preferences& p) {
             // The quoted 90 is not converted, so the stored 44 stays. In the same file the number
             // 1 does not switch the VIP bonus on.
             EXPECT_EQ(p.Interstitial_frequency(), 44);
             EXPECT_EQ(p.Bonus_vip(), 0);
         }},
        {"a fraction is not an integer", R"({"interstitial_first_delay":12.5,"rating_frequency":3})", {},
         [](const Preferences& p) {
             // 12.5 is neither rounded nor cut to 12: the delay stays at 60. The valid 3 beside it
             // is still applied, so one unusable value does not discard the rest of the file.
             EXPECT_EQ(p.Interstitial_first_delay(), 60);
             EXPECT_EQ(p.Rating_frequency(), 3);
         }},
    };
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps the stored values of one from reaching the next.
        const auto data = dir / ("run" + std::to_string(run++));
        // Calling an empty std::function throws, so a case without a seed skips this and starts
        // with no stored preferences.
        if (c.seed) {
            Seed(data, c.seed);
        }
        body = std::string(R"({"DefaultValues":)") + c.defaults + "}";
        AbLaunch launch(data, server.Url("/ab.json"));
        ASSERT_TRUE(launch.Start());
        EXPECT_TRUE(engine::EngineLog().Contains("Applying ABTest Default Values"));
        c.check(Preferences::Instance());
        EXPECT_EQ(launch.State(), "undrawn") << "a file without cases leaves the user undrawn";
    }
}

TEST_F(AbTestingScenario, AndCWithBEmptyUseAAndBAndTheSecondLaunchAsksNothing) {
    // With ab_test_users at 100 everyone takes part, because the draw runs from 0 to 100 and a
    // user is in when it is at most this value.
    body = R"({"DefaultValues":{"ab_test_users":100},
               "ABTests":{"A":{"id":"first","panel_size":1,"bonus_golden":true,"interstital_levelup":false},
                          "C":{"id":"third","panel_size":5,"upgrade_time_seconds":50}}})";
    AbLaunch launch(dir.Path(), server.Url("/ab.json"));
    ASSERT_TRUE(launch.Start());
    // B is the second case in use with weight 0: every draw lands on A, C is never used.
    EXPECT_EQ(launch.State(), "A");
    EXPECT_EQ(launch.Store().GetString("test_id"), "first");
    EXPECT_EQ(launch.Store().GetInt("panel_size"), 1);
    EXPECT_EQ(Preferences::Instance().Bonus_golden(), 1);
    EXPECT_EQ(Preferences::Instance().Interstital_levelup(), 0) << "a missing default boolean is off; "
                                                                   "the case's false does not switch it";
    // Case C asks for 50, so 30 shows that nothing of C was applied.
    EXPECT_EQ(Preferences::Instance().Upgrade_time_seconds(), 30);
    EXPECT_TRUE(engine::EngineLog().Contains("My Test Case Is A"));
    EXPECT_EQ(requests.load(), 1);

    // The 99 is bait: it would show up in the last checks if the relaunch downloaded the file
    // again.
    body = R"({"DefaultValues":{"upgrade_time_seconds":99}})";
    ASSERT_TRUE(launch.Relaunch());
    EXPECT_EQ(requests.load(), 1) << "a drawn user never downloads again";
    EXPECT_TRUE(engine::EngineLog().Contains("Already ABtested on this user"));
    EXPECT_EQ(Preferences::Instance().Upgrade_time_seconds(), 30);
    EXPECT_EQ(launch.State(), "A");
}

// Neither case has a panel_size, so both weigh nothing. The user still counts as drawn and both
// flags are stored, but A's 200 must not replace the default 61.
TEST_F(AbTestingScenario, AllWeightsZeroDrawsTheUserButChoosesNoCase) {
    body = R"({"DefaultValues":{"ab_test_users":100,"interstitial_frequency":61},
               "ABTests":{"A":{"id":"a","interstitial_frequency":200},"B":{"id":"b"}}})";
    AbLaunch launch(dir.Path(), server.Url("/ab.json"));
    ASSERT_TRUE(launch.Start());
    EXPECT_EQ(launch.Store().GetInt("hasAbTest"), 1);
    EXPECT_EQ(launch.Store().GetInt("AbTestIsSet"), 1);
    EXPECT_EQ(Preferences::Instance().Interstitial_frequency(), 61) << "the defaults stay";
    EXPECT_EQ(launch.State(), "no case");
}

TEST_F(AbTestingScenario, AUserLeftOutOfTheTestIsOutside) {
    // -1 %: no draw from 0 to 100 is at most -1.
    body = R"({"DefaultValues":{"ab_test_users":-1},"ABTests":{"A":{"id":"a","panel_size":1}}})";
    AbLaunch launch(dir.Path(), server.Url("/ab.json"));
    ASSERT_TRUE(launch.Start());
    EXPECT_EQ(launch.State(), "outside");
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(launch.Store().GetInt("hasAbTest", -1), 0);
    EXPECT_TRUE(engine::EngineLog().Contains("Not AB Test User random_value"));
}

// A server that takes the connection and never says a word.
class SilentListener {
public:
    // Listens but never accepts. The system completes the connection from the backlog, so a client
    // gets past connecting and then waits for an answer, which puts the overall deadline to the
    // test and not the connect timeout.
    SilentListener() {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(_fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(_fd, 8);
        // The port was left at zero, so bind takes a free one chosen by the system, and
        // getsockname reads back which one it was.
        socklen_t len = sizeof a;
        ::getsockname(_fd, reinterpret_cast<sockaddr*>(&a), &len);
        _port = ntohs(a.sin_port);
    }
    ~SilentListener() { ::close(_fd); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/ab.json"; }

private:
    int _fd = -1;
    int _port = 0;
};

TEST_F(AbTestingScenario, EveryFailedDownloadEndsInTheFailoverTableWithinTheDeadline) {
    // The body is a valid file, so the status alone has to rule it out; otherwise 77 would be
    // applied.
    server.Http().Get("/500", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content(R"({"DefaultValues":{"upgrade_time_seconds":77}})", "application/json");
    });
    // The case expects the fetch error and not the JSON one, so this download has to be given up
    // before the text is parsed.
    server.Http().Get("/huge", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(std::size_t{50} * 1024 * 1024, ' '), "application/json");
    });
    // Both closing braces are missing. The 77 can be read in the text but must not be taken from a
    // file that does not parse.
    server.Http().Get("/broken", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"DefaultValues":{"upgrade_time_seconds":77)", "application/json");
    });
    server.Http().Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    // Has to outlive the loop, since its destructor closes the socket the second case connects to.
    SilentListener silent;
    const struct {
        std::string name, url, says;
    } cases[] = {
        {"no address", "", "No path"},
        {"never answers", silent.Url(), "Error in Fetching Json :  "},
        {"500", server.Url("/500"), "Error in Fetching Json :  HTTP 500"},
        {"50 MB", server.Url("/huge"), "Error in Fetching Json :  "},
        {"invalid JSON", server.Url("/broken"), "Exception in json data "},
        {"redirect loop", server.Url("/loop"), "Error in Fetching Json :  "},
        {"refused", "http://127.0.0.1:" + std::to_string(testsupport::LoopbackServer::ClosedPort()) + "/ab.json",
         "Error in Fetching Json :  "},
    };
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the failover line logged by the previous case would satisfy the check for
        // this one.
        engine::EngineLog().Clear();
        const auto data = dir / ("run" + std::to_string(run++));
        // Both values differ from the failover table's, so the checks below can tell overwritten
        // from kept.
        Seed(data, [](engine::PreferenceStore& s) {
            s.SetInt("upgrade_time_seconds", 55);
            s.SetString("building_order", "1,2");
        });
        AbLaunch launch(data, c.url);
        // The clock covers the whole of Start, start-up scenes included, which is why the bound is
        // well above the download's own deadline.
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(launch.Start());
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_LT(took, 6s) << "bounded by the 0.7 s deadline";
        EXPECT_TRUE(engine::EngineLog().Contains(c.says)) << c.says;
        EXPECT_TRUE(engine::EngineLog().Contains("Applying failover Values"));
        // The failover table overwrites what an earlier launch stored.
        EXPECT_EQ(Preferences::Instance().Upgrade_time_seconds(), 30);
        EXPECT_EQ(Preferences::Instance().Building_order(), "1,2,5,3,4,6,9,12,13,14,16,17,18");
        EXPECT_EQ(launch.State(), "undrawn");
        EXPECT_GE(launch.runner->Report().launchToGameScene, 4.0) << "the game scene opened after the loader";
    }
}

// The prestige reward lowers the upgrade base to 80 %; the remote values written again at
// every launch of an undrawn user must not take it back.
TEST_F(AbTestingScenario, AnEarnedUpgradeReductionSurvivesTheRelaunch) {
    AbLaunch launch(dir.Path(), "");
    ASSERT_TRUE(launch.Start());
    ASSERT_EQ(Preferences::Instance().Upgrade_time_seconds(), 30);
    // 30 x 0.8 = 24. After the relaunch the value must be 24 again: 30 would mean the reduction
    // was lost, and about 19 that it was applied twice.
    EarnedUpgradeTime::Earn(0.8f); // what the prestige choice calls
    EXPECT_EQ(Preferences::Instance().Upgrade_time_seconds(), 24);
    ASSERT_TRUE(launch.Relaunch());
    EXPECT_TRUE(engine::EngineLog().Contains("Applying failover Values"));
    EXPECT_EQ(Preferences::Instance().Upgrade_time_seconds(), 24);
    body = R"({"DefaultValues":{"upgrade_time_seconds":40}})";
    AbLaunch remote(dir.Path(), server.Url("/ab.json"));
    // The first runner goes before the second starts, because both use the same folder and the
    // same Preferences instance.
    launch.runner.reset();
    ASSERT_TRUE(remote.Start());
    // 40 x 0.8 = 32, so the reduction is kept as a factor on whatever base arrives, not as the
    // fixed result 24.
    EXPECT_EQ(Preferences::Instance().Upgrade_time_seconds(), 32) << "the tuned 40 with the earned 80 %";
}

} // namespace
