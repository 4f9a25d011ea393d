/*
 * Plays the game headless and reads its event store back to check which destinations an analytics
 * event reaches, with which parameter, and when it is uploaded. Events raised through
 * AnalyticEvets reach the store with the frames, so a test raises them, runs the game on and then
 * calls Stored, which syncs before it reads the rows from the folder. The consent test adds a
 * loopback collector and compares the uploads with the stored rows. The last two tests follow a
 * crash log line into the store and count the reminders scheduled over two launches.
 */
#include "ads/SDKBundleManager.h"
#include "analytics/AnalyticEvets.h"
#include "analytics/AnalyticsStore.h"
#include "analytics/AnalyticsUploader.h"
#include "analytics/NotificationTest.h"
#include "engine/SystemClock.h"
#include "app/HeadlessRunner.h"
#include "economy/Preferences.h"
#include "engine/Button.h"
#include "engine/LocalNotifications.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"
#include "ui/GamePlayGui.h"

#include <gtest/gtest.h>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

namespace {

using SDKBundle::StoredEvent;

// What the store holds once the frames so far are written.
std::vector<StoredEvent> Stored(const std::filesystem::path& dir) {
    // Syncing first matters because the rows are read from the folder, where events still waiting
    // to be written would be missing. With no live instance or store, what the folder holds is
    // read as it is.
    if (AnalyticEvets* r = AnalyticEvets::Instance(); r != nullptr && r->Store() != nullptr) {
        r->Store()->Sync();
    }
    std::vector<StoredEvent> rows;
    std::string error;
    EXPECT_TRUE(SDKBundle::AnalyticsStore::ReadAll(dir, [&rows](const StoredEvent& e) { rows.push_back(e); }, error))
        << error;
    return rows;
}

// Destinations that received `name`, in the order they received it.
std::string DestinationsOf(const std::vector<StoredEvent>& rows, const std::string& name) {
    // An event stored for social and then analytics gives "social,analytics", and one never stored
    // gives an empty string. A repeated event repeats its destinations, so comparing the string
    // also catches duplicates and a changed order.
    std::string out;
    for (const auto& e : rows) {
        if (e.name == name) {
            out += (out.empty() ? "" : ",") + e.destination;
        }
    }
    return out;
}

// The game as a player launches it, in a region, with the keys a release carries.
struct Launch {
    // Starts the game at once. A failed start is reported with EXPECT_TRUE because ASSERT_TRUE
    // returns from the function, which a constructor does not allow.
    Launch(const std::filesystem::path& dir, const std::string& region, const std::string& analyticsUrl = {}) {
        app::HeadlessRunner::Settings s;
        s.dataDir = dir;
        s.region = region;
        s.startup.attributionApiKey = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
        s.startup.conversionDevKey = "abcdefghijklmnopqrstuv";
        s.startup.conversionIosAppId = "1234567890";
        s.startup.analyticsUrl = analyticsUrl;
        s.startup.analyticsProjectKey = "phc_test";
        runner = std::make_unique<app::HeadlessRunner>(s);
        std::string error;
        EXPECT_TRUE(runner->Start(error)) << error;
    }
    // False when the object is missing, has no button, or the button refuses the click, so callers
    // can assert on the one result.
    bool Click(const std::string& path) {
        engine::GameObject* o = runner->Session().World().Find(path);
        auto* b = o != nullptr ? o->GetComponent<engine::Button>() : nullptr;
        return b != nullptr && b->Click();
    }
    void Frame() { runner->RunFor(1.0 / 60.0); }
    std::unique_ptr<app::HeadlessRunner> runner;
};

TEST(AnalyticEvetsTest, EachEventReachesExactlyItsDestinationsWithItsParameterType) {
    testsupport::TempDir dir;
    {
        Launch game(dir.Path(), "US");
        game.runner->RunFor(8.0);
        AnalyticEvets* r = AnalyticEvets::Instance();
        ASSERT_NE(r, nullptr);
        EXPECT_FALSE(Preferences::Instance().Launch_date().empty()) << "the first launch is stamped";
        r->LogBonus_displayedEvent("VIP");
        // The first number goes into the event's name and the level into a band of five: 0 and 7
        // give world_0_completed with "6-10".
        r->LogWorld_X_completedEvent(0, 7);
        r->LogWorld_X_unlockEvent(1, 7);
        r->LogOrnament_purchasedEvent(2, "Fountain");
        // The two overloads share one event name and differ in the parameter: "2.0" becomes
        // booster_ts_2.0, while "3" with 30 becomes booster_multi_1_3_30.
        r->LogBooster_boughtEvent("2.0");
        r->LogBooster_boughtEvent("3", 30);
        r->LogAd_rewarded_shownEvent("SpinWheel");
        r->LogAd_interstitial_shownEvent("level up");
        r->LogJoinABTestPanelEvent("B");
        r->LogRewarded_20thEvent();
        r->LogRewarded_30thEvent();
        r->LogRewarded_10th_first_48hEvent();
        r->LogRewarded_15th_first_72hEvent();
        // The level-up through the game's own handler, as the button does.
        ASSERT_NE(UiScripts::GamePlayGui::Instance, nullptr);
        // Read before the click, because the handler raises the level and the event must carry the
        // new one, level + 1.
        const int level = Managers::GameManager::Instance->currentLevel;
        UiScripts::GamePlayGui::Instance->OnLevelUpButtonClick();
        // Gives the events raised above a frame in which to be written.
        game.Frame();
        const auto rows = Stored(dir.Path());
        const struct {
            const char* name;
            const char* destinations;
            const char* param;
            const char* value; // as text; "#" before it: an integer
        } cases[] = {
            {"level_achieved", "social,analytics", "level", ""},
            {"bonus_displayed", "social,analytics", "bonus", "VIP"},
            {"world_0_completed", "social,analytics", "level_range", "6-10"},
            {"world_1_unlock", "social,analytics", "level_range", "6-10"},
            {"ornament_purchased", "social,analytics", "Ornament", "ornament_Fountain_2"},
            {"ad_rewarded_shown", "social,analytics,conversion_attribution", "placement", "SpinWheel"},
            {"ad_interstitial_shown", "social,analytics,conversion_attribution", "placement", "level up"},
            {"JoinPanel", "social,analytics", "Panel", "B"},
            {"20th_rewarded", "social,install_attribution,conversion_attribution", nullptr, nullptr},
            {"30th_rewarded", "social,install_attribution,conversion_attribution", nullptr, nullptr},
            {"10th_rv_first_48h", "social,install_attribution", nullptr, nullptr},
            {"15th_rv_first_72h", "social,install_attribution", nullptr, nullptr},
        };
        for (const auto& c : cases) {
            EXPECT_EQ(DestinationsOf(rows, c.name), c.destinations) << c.name;
            // Each destination has a row of its own, so the parameter is checked on every copy of
            // the event.
            for (const auto& e : rows) {
                if (e.name != c.name) {
                    continue;
                }
                // The milestone events must arrive without a parameter, not with an empty one.
                if (c.param == nullptr) {
                    EXPECT_FALSE(e.param.has_value()) << c.name;
                    continue;
                }
                ASSERT_TRUE(e.param.has_value()) << c.name;
                EXPECT_EQ(e.param->name, c.param) << c.name;
                if (std::string(c.name) == "level_achieved") {
                    // An integer to the social log and the analytics service alike.
                    ASSERT_TRUE(e.param->IsInteger()) << e.destination;
                    EXPECT_EQ(std::get<std::int64_t>(e.param->value), level + 1);
                } else {
                    EXPECT_FALSE(e.param->IsInteger()) << c.name;
                    EXPECT_EQ(e.param->Text(), c.value) << c.name;
                }
            }
        }
        // Two booster events of one name, with the two forms of the parameter.
        std::vector<std::string> boosters;
        for (const auto& e : rows) {
            // Looking at one destination keeps each purchase from being listed twice.
            if (e.name == "booster_bought" && e.destination == "analytics") {
                boosters.push_back(e.param->Text());
            }
        }
        EXPECT_EQ(boosters, (std::vector<std::string>{"booster_ts_2.0", "booster_multi_1_3_30"}));
    }
    // These calls need no running game. Level 0 falls into the first band, 5 closes it and 11
    // opens the third.
    EXPECT_EQ(AnalyticEvets::LevelRange(0), "1-5");
    EXPECT_EQ(AnalyticEvets::LevelRange(5), "1-5");
    EXPECT_EQ(AnalyticEvets::LevelRange(11), "11-15");
}

TEST(AnalyticEvetsTest, BeforeConsentSocialEventsWaitAndNothingIsUploadedThenAllArriveInOrderOnce) {
    testsupport::TempDir dir;
    testsupport::LoopbackServer collector;
    // Guards `received`, which the collector's thread fills while the test reads it.
    std::mutex mutex;
    std::vector<std::string> received;
    collector.Http().Post("/batch/", [&](const httplib::Request& req, httplib::Response& res) {
        const auto body = nlohmann::json::parse(req.body);
        std::lock_guard lock(mutex);
        for (const auto& e : body["batch"]) {
            received.push_back(e["uuid"].get<std::string>());
        }
        res.set_content("{\"status\":1}", "application/json");
    });
    collector.Start();
    // In this region the game asks for consent, so the events below are raised while the answer is
    // still open.
    Launch game(dir.Path(), "GB", collector.Url("/batch/"));
    game.runner->RunFor(3.0);
    AnalyticEvets* r = AnalyticEvets::Instance();
    ASSERT_NE(r, nullptr);
    r->LogLevel_achievedEvent(2);
    r->LogRewarded_20thEvent();
    r->LogBonus_displayedEvent("golden");
    game.runner->RunFor(3.0);
    EXPECT_EQ(DestinationsOf(Stored(dir.Path()), "20th_rewarded"), "conversion_attribution")
        << "without consent the social SDK is not started and install attribution has no key; the "
           "conversion service is started by the ad pacing, consent or not";
    {
        std::lock_guard lock(mutex);
        EXPECT_TRUE(received.empty()) << "nothing leaves the device before consent";
    }
    const std::string popup = "GDPRCanvas/Popup/";
    ASSERT_TRUE(game.Click(popup + "ConfirmSwitch"));
    ASSERT_TRUE(game.Click(popup + "ConsentSwitch"));
    ASSERT_TRUE(game.Click(popup + "ValidateButton"));
    // Time for the held events to be released and stored before the rows are counted.
    game.runner->RunFor(2.0);
    std::vector<std::string> social;
    std::size_t total = 0;
    for (const auto& e : Stored(dir.Path())) {
        // Counts the rows of all destinations, including events the test did not raise itself,
        // because the upload is expected to carry each of them. Exceptions are left out of the
        // social list only.
        ++total;
        if (e.destination == "social" && e.name != "exception") {
            social.push_back(e.name + (e.param ? "=" + e.param->Text() : ""));
        }
    }
    EXPECT_EQ(social, (std::vector<std::string>{"level_achieved=2", "20th_rewarded", "bonus_displayed=golden"}))
        << "held events arrive once, in the order they were raised";
    ASSERT_TRUE(game.runner->Session().World().time().time > 0);
    // Waits up to three seconds of real time (300 x 10 ms) and stops once everything has come. No
    // frame runs here, so the upload has to proceed without the game loop. The lock is released
    // before each sleep to let the collector add more.
    for (int i = 0; i < 300; ++i) {
        {
            std::lock_guard lock(mutex);
            if (received.size() >= total) {
                break;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::lock_guard lock(mutex);
    EXPECT_EQ(received.size(), total) << "after consent every stored event is uploaded once";
    // The count alone could hide one event lost and another sent twice; distinct ids rule that
    // out.
    EXPECT_EQ(std::set<std::string>(received.begin(), received.end()).size(), received.size());
}

TEST(AnalyticEvetsTest, CrashReporterLinesGoToCrashLogAndIntoTheTable) {
    testsupport::TempDir dir;
    Launch game(dir.Path(), "US");
    game.runner->RunFor(1.0);
    engine::CrashLog().Error("Exception occur at AnalyticsTest line 1 boom");
    game.Frame();
    bool stored = false;
    for (const auto& e : Stored(dir.Path())) {
        // Goes through all the rows, since other exceptions may be stored besides this one.
        stored = stored || (e.name == "exception" && e.destination == "analytics" && e.param &&
                            e.param->Text() == "Exception occur at AnalyticsTest line 1 boom");
    }
    EXPECT_TRUE(stored);
    std::ifstream crash(dir.Path() / "crash.log");
    // The game is still running here, so the line must already be in the file and not wait for
    // shutdown. The extra parentheses keep this from being parsed as a function declaration.
    const std::string text((std::istreambuf_iterator<char>(crash)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Exception occur at AnalyticsTest line 1 boom"), std::string::npos);
}

TEST(AnalyticEvetsTest, RemindersStartFromTheSecondLaunchAndTheDayCounterWraps) {
    testsupport::TempDir dir;
    // Both launches share the folder, which is how the session count reaches 2. The game of one
    // pass is destroyed before the next starts.
    for (int launch = 1; launch <= 2; ++launch) {
        Launch game(dir.Path(), "US");
        game.runner->RunFor(1.0);
        EXPECT_EQ(Preferences::Instance().Session_count(), launch);
        // A new LocalNotifications on the same folder reads what was saved, not what the running
        // game holds in memory.
        const std::size_t scheduled = engine::LocalNotifications(dir.Path(), engine::SystemClock()).Scheduled().size();
        EXPECT_EQ(scheduled, launch == 1 ? 0u : 8u) << "launch " << launch;
    }
    // The result is the reminder's day minus the counter, and a difference of zero becomes a full
    // week: 7 and 7 give 7, 5 and 2 give 3.
    EXPECT_EQ(NotificationTest::Units(7, 7), 7) << "with the counter at 7, reminder 7 is a week away";
    EXPECT_EQ(NotificationTest::Units(1, 1), 7);
    EXPECT_EQ(NotificationTest::Units(5, 2), 3);
}

} // namespace
