// Offline earnings on the real game scenes: the time away between launches (`relaunch AWAY`)
// and within one (a pause, a loss of focus), what the landmark's balance earns, what the
// welcome-back panel offers and pays, the cap, the rewarded video and a clock moved back.
#include "app/HeadlessRunner.h"
#include "app/QaScript.h"
#include "economy/DataManager.h"
#include "economy/SerialisedMoment.h"
#include "engine/Button.h"
#include "engine/FakeClock.h"
#include "engine/GameObject.h"
#include "engine/PreferenceStore.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "rewards/OfflineBonusManager.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

namespace {

using Managers::OfflineBonusManager;

const std::string panel = "GameplayHud/WelcomeBackPanel";
const std::string window = panel + "/Window/";

// A game on a fresh folder, stepped in process.
class OfflineRun {
public:
    explicit OfflineRun(engine::PrefMap prefs = {}, std::vector<app::QaCommand> script = {}) {
        app::HeadlessRunner::Settings s;
        s.dataDir = _dir.Path();
        s.prefs = std::move(prefs);
        s.prefs.emplace("tutorial", 1); // a player past the tutorial, whose panels would hold the slot
        s.hasScript = !script.empty();
        s.script = std::move(script);
        _runner = std::make_unique<app::HeadlessRunner>(s);
    }

    // The launch up to its game scene, then `seconds` of play.
    void Start(double seconds = 5.0) {
        std::string error;
        ASSERT_TRUE(_runner->Start(error)) << error;
        _runner->RunFor(seconds);
    }
    void Relaunch(double away, double seconds = 3.0) {
        std::string error;
        ASSERT_TRUE(_runner->Relaunch(away, error)) << error;
        _runner->RunFor(seconds);
    }
    int RunScript() {
        std::ostringstream err;
        const int status = _runner->Run(err);
        _err = err.str();
        return status;
    }

    app::HeadlessRunner& Runner() { return *_runner; }
    engine::World& World() { return _runner->World(); }
    const std::string& Err() const { return _err; }
    const std::filesystem::path& Dir() const { return _dir.Path(); }

    bool PanelShown() {
        const engine::GameObject* o = World().Find(panel);
        return o != nullptr && o->ActiveInHierarchy();
    }
    std::string Text(const std::string& name) {
        const engine::GameObject* o = World().Find(window + name);
        const auto* t = o != nullptr ? o->GetComponent<engine::Text>() : nullptr;
        return t != nullptr ? t->text : "(no text at " + name + ")";
    }
    bool Click(const std::string& name) { return ClickAt(window + name); }
    bool ClickAt(const std::string& path) {
        engine::GameObject* o = World().Find(path);
        auto* b = o != nullptr ? o->GetComponent<engine::Button>() : nullptr;
        return b != nullptr && b->Click();
    }
    static OfflineBonusManager& Offline() { return *OfflineBonusManager::Instance; }
    static engine::PreferenceStore& Store() { return DataManager::Store(); }

private:
    testsupport::TempDir _dir;
    std::unique_ptr<app::HeadlessRunner> _runner;
    std::string _err;
};

std::vector<app::QaCommand> Script(const std::string& text) {
    std::vector<app::QaCommand> commands;
    std::string error;
    EXPECT_TRUE(app::QaScript::Parse(text, commands, error)) << error;
    return commands;
}

// With the landmark's rates (500 a second, a gem per 10 whole minutes): what a return
// after each time away offers on the panel.
TEST(OfflineEarnings, WhatTheTimeAwayEarnsIsWhatThePanelOffers) {
    struct Case {
        double away;
        bool panel;
        std::string money, gems, shown;
    };
    const Case cases[] = {
        {3600, true, "$1.8M", "6", "You were away 1h 00m"},
        {599, true, "$299.5K", "0", "You were away 9m 59s"},
        {600, true, "$300.0K", "1", "You were away 10m 00s"},
        {11, true, "$5.5K", "0", "You were away 11s"},
        {10, false, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("away " + std::to_string(c.away));
        OfflineRun run;
        run.Start();
        run.Relaunch(c.away);
        EXPECT_DOUBLE_EQ(run.Offline().OfflineTime, c.away);
        ASSERT_EQ(run.PanelShown(), c.panel);
        if (!c.panel) {
            // Nothing offered, nothing lost: the landmark keeps what 10 s earned.
            EXPECT_EQ(DataManager::Instance->GetBuildingOfflineEarningAmount("Building-1").ToString(), "5.0K");
            continue;
        }
        EXPECT_EQ(run.Text("Money"), c.money);
        EXPECT_EQ(run.Text("Gems"), c.gems);
        EXPECT_EQ(run.Text("Away"), c.shown);
        EXPECT_EQ(run.Text("Cap"), "max 8h");
        ASSERT_TRUE(run.Click("CollectButton"));
        EXPECT_FALSE(run.PanelShown());
        const app::RunReport r = run.Runner().Report();
        EXPECT_EQ(r.offlinePaid, c.money.substr(1));
        EXPECT_EQ(r.totalDiamonds, std::stoi(c.gems));
    }
}

// The reward step waits 2 s after a return of more than 10 s; one of 10 s schedules nothing.
TEST(OfflineEarnings, TheReturnAfterElevenSecondsOpensThePanelTwoSecondsLaterAndTenSecondsNothing) {
    OfflineRun eleven({}, Script("wait 5\nrelaunch 11\nwait 1.5\nexpect-hidden " + panel + "\nwait 1\nexpect-visible " +
                                 window + "CollectButton\n"));
    EXPECT_EQ(eleven.RunScript(), 0) << eleven.Err();
    OfflineRun ten({}, Script("wait 5\nrelaunch 10\nwait 30\nexpect-hidden " + panel + "\nexpect offlineSeconds 10.0\n"));
    EXPECT_EQ(ten.RunScript(), 0) << ten.Err();
}

// The balance keeps all of a long absence; one payout takes at most the cap's worth and
// clears the rest, so the next return offers only its own time away.
TEST(OfflineEarnings, APayoutIsCappedAndClearsTheWholeBalance) {
    OfflineRun run;
    run.Start();
    run.Relaunch(20 * 3600.0);
    EXPECT_EQ(DataManager::Instance->GetBuildingOfflineEarningAmount("Building-1").ToString(), "36.0M");
    EXPECT_EQ(DataManager::Instance->GetBuildingOfflineGems("Building-1"), 120);
    ASSERT_TRUE(run.PanelShown());
    EXPECT_EQ(run.Text("Away"), "You were away 20h 00m");
    EXPECT_EQ(run.Text("Money"), "$14.4M"); // 8 h of 500 a second
    EXPECT_EQ(run.Text("Gems"), "48");
    ASSERT_TRUE(run.Click("CollectButton"));
    EXPECT_EQ(run.Runner().Report().offlinePaid, "14.4M");
    EXPECT_EQ(DataManager::Instance->GetBuildingOfflineEarningAmount("Building-1").value, 0.0);
    EXPECT_EQ(DataManager::Instance->GetBuildingOfflineGems("Building-1"), 0);
    run.Relaunch(60);
    ASSERT_TRUE(run.PanelShown());
    EXPECT_EQ(run.Text("Money"), "$30.0K");
    EXPECT_EQ(run.Text("Away"), "You were away 1m 00s");
}

TEST(OfflineEarnings, TheCapIsASetting) {
    OfflineRun run({{"offline_max_hours", 1}});
    run.Start();
    run.Relaunch(3 * 3600.0);
    ASSERT_TRUE(run.PanelShown());
    EXPECT_EQ(run.Text("Cap"), "max 1h");
    EXPECT_EQ(run.Text("Money"), "$1.8M");
    EXPECT_EQ(run.Text("Gems"), "6");
}

// A clock behind the stored moments: no negative time away, nothing paid, and the moments
// start again from the clock as it is, so that the next return counts from there.
TEST(OfflineEarnings, AClockMovedBackPaysNothingAndResetsTheMoments) {
    OfflineRun run;
    run.Start();
    run.Relaunch(-86400.0, 10.0);
    EXPECT_EQ(run.Offline().OfflineTime, 0.0);
    EXPECT_FALSE(run.PanelShown());
    EXPECT_EQ(DataManager::Instance->GetBuildingOfflineEarningAmount("Building-1").value, 0.0);
    const auto now = RoundTripTime::Now(run.World().clock());
    EXPECT_EQ(SerialisedMoment::Parse(run.Store().GetString("sysString")), now);
    EXPECT_EQ(SerialisedMoment::Parse(run.Store().GetString("Building-1")), now);
    run.Relaunch(30);
    ASSERT_TRUE(run.PanelShown());
    EXPECT_EQ(run.Text("Money"), "$15.0K");
}

// Within a launch only a paused game is away: a window left in the background keeps
// playing and earns nothing offline for it.
TEST(OfflineEarnings, WithinALaunchAPauseIsTimeAwayAndALossOfFocusWhilePlayingIsNot) {
    engine::FakeClock clock; // outlives the run, which reads it until it quits
    OfflineRun run;
    run.Start(10.0);
    engine::World& world = run.World();
    clock.Set(world.clock().Now());
    world.SetClock(clock);

    world.SendApplicationFocus(false);
    for (int i = 0; i < 120; ++i) { // two minutes of play in the background
        clock.Advance(std::chrono::seconds(1));
        run.Runner().RunFor(1.0);
    }
    world.SendApplicationFocus(true);
    run.Runner().RunFor(3.0);
    EXPECT_FALSE(run.PanelShown());
    EXPECT_LT(run.Offline().OfflineTime, 1.0);

    world.SendApplicationPause(true);
    clock.Advance(std::chrono::minutes(30));
    world.SendApplicationPause(false);
    run.Runner().RunFor(3.0);
    ASSERT_TRUE(run.PanelShown());
    EXPECT_EQ(run.Text("Money"), "$900.0K");
    EXPECT_EQ(run.Text("Gems"), "3");
}

// The world viewer is another scene of the same launch: the time spent in it is play, not
// time away, and the landmark loaded again on return counts none.
TEST(OfflineEarnings, TimeInTheWorldViewerIsNotTimeAway) {
    engine::FakeClock clock; // outlives the run, which reads it until it quits
    OfflineRun run;
    run.Start();
    run.Relaunch(3600);
    ASSERT_TRUE(run.Click("CollectButton"));
    engine::World& world = run.World();
    clock.Set(world.clock().Now());
    world.SetClock(clock);
    ASSERT_TRUE(run.ClickAt("GameplayHud/OtherPanel/WorldButton"));
    run.Runner().RunFor(1.0);
    ASSERT_TRUE(run.ClickAt("GameplayHud/WorldList/Window/Viewport/Content/Card0/ActivePanel/OpenButton"));
    for (int i = 0; i < 120; ++i) {
        clock.Advance(std::chrono::seconds(1));
        run.Runner().RunFor(1.0);
    }
    ASSERT_NE(world.Find("WorldCanvas/Controls/CloseButton"), nullptr) << "not in the world viewer";
    ASSERT_TRUE(run.ClickAt("WorldCanvas/Controls/CloseButton"));
    ASSERT_TRUE(run.Runner().RunUntil(
        [] { return Managers::GameManager::Instance != nullptr && Managers::GameManager::Instance->StartSequenceDone(); },
        30.0));
    run.Runner().RunFor(5.0);
    EXPECT_FALSE(run.PanelShown());
    EXPECT_EQ(DataManager::Instance->GetBuildingOfflineEarningAmount("Building-1").value, 0.0);
    EXPECT_EQ(run.Runner().Report().offlinePaid, "1.8M");
}

// A rewarded video on screen makes the next 10 s of returns measure nothing (on a phone the
// video takes the focus); the video itself doubles the payout.
TEST(OfflineEarnings, TheRewardedVideoDoublesThePayoutAndSuppressesTheReturnItCauses) {
    engine::FakeClock clock; // outlives the run, which reads it until it quits
    OfflineRun run;
    run.Start();
    run.Relaunch(3600);
    ASSERT_TRUE(run.PanelShown());
    run.Runner().RunUntil([&] { return run.World().Find(window + "DoubleButton")->GetComponent<engine::Button>()->interactable; },
                          10.0);
    ASSERT_TRUE(run.Click("DoubleButton"));
    run.Runner().RunFor(0.5);
    EXPECT_FALSE(run.PanelShown());
    EXPECT_EQ(run.Runner().Report().offlinePaid, "3.6M");
    EXPECT_EQ(run.Runner().Report().totalDiamonds, 12);
    ASSERT_TRUE(run.Offline()._isRewardedVideoPlay) << "the video on screen did not reach the offline earnings";

    engine::World& world = run.World();
    clock.Set(world.clock().Now());
    world.SetClock(clock);
    world.SendApplicationFocus(false);
    clock.Advance(std::chrono::minutes(5));
    world.SendApplicationFocus(true);
    EXPECT_EQ(run.Offline().OfflineTime, 3600.0) << "measured during the suppression";
    EXPECT_FALSE(run.Offline().RewardPending());
    // Ten seconds on, a return measures again.
    run.Runner().RunFor(10.5);
    EXPECT_FALSE(run.Offline()._isRewardedVideoPlay);
    world.SendApplicationPause(true);
    clock.Advance(std::chrono::minutes(5));
    world.SendApplicationPause(false);
    EXPECT_EQ(run.Offline().OfflineTime, 300.0);
}

} // namespace
