#include "app/HeadlessRunner.h"
#include "app/WorldTap.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "rewards/Bonus.h"
#include "rewards/BonusSession.h"
#include "rewards/BonusVip.h"
#include "support/TempDir.h"
#include "ui/BonusPanels.h"
#include "ui/GamePlayGui.h"
#include "workers/VipBonusVehicleScript.h"

#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace {

constexpr double kFrame = 1.0 / 60.0;

double Cash(const Money& m) {
    return m.value * std::pow(1000.0, static_cast<int>(m.moneyPrefix));
}

// The real game scenes on a fresh folder with tuned bonus settings, as a player whose
// A/B case was drawn earlier holds them (so the launch's failover table keeps them).
class BonusRun {
public:
    explicit BonusRun(engine::PrefMap tuning, double adFill = 1.0) {
        app::HeadlessRunner::Settings s;
        s.dataDir = _dir.Path();
        s.prefs = std::move(tuning);
        s.prefs["AbTestIsSet"] = 1;
        s.prefs["tutorial"] = 1; // past the tutorial, whose panels would hold the pop-up slot
        s.startup.ads.SetFill(adFill);
        _runner = std::make_unique<app::HeadlessRunner>(s);
    }

    bool Start() {
        std::string error;
        return _runner->Start(error) && _runner->RunUntil([] {
            return Managers::GameManager::Instance != nullptr && Managers::GameManager::Instance->StartSequenceDone();
        }, 30.0);
    }
    app::HeadlessRunner& Runner() { return *_runner; }
    engine::World& World() { return _runner->World(); }
    double Now() { return World().time().time; }
    engine::GameObject* Find(const std::string& path) { return World().Find(path, true); }
    bool Shown(const std::string& path) {
        engine::GameObject* o = Find(path);
        return o != nullptr && o->ActiveInHierarchy();
    }
    // Runs until the object at `path` is shown (or hidden); the game time then, or nothing.
    std::optional<double> Until(const std::string& path, bool shown, double limit) {
        if (!_runner->RunUntil([&] { return Shown(path) == shown; }, limit)) {
            return std::nullopt;
        }
        return Now();
    }
    // A player's tap on a world object: press, release on the next frame, through the
    // engine's pointer routing and ray cast.
    ::testing::AssertionResult Tap(const std::string& path) {
        std::string why;
        const auto at = app::WorldTap::PointFor(World(), path, why);
        if (!at) {
            return ::testing::AssertionFailure() << why;
        }
        app::WorldTap tap;
        tap.Start(World(), *at);
        while (tap.Busy()) {
            _runner->RunFor(kFrame);
            tap.Step(World());
        }
        return ::testing::AssertionSuccess();
    }
    bool Click(const std::string& path) {
        engine::GameObject* o = World().Find(path);
        auto* button = o != nullptr ? o->GetComponent<engine::Button>() : nullptr;
        return button != nullptr && button->Click();
    }
    std::string TextAt(const std::string& path) {
        engine::GameObject* o = Find(path);
        auto* text = o != nullptr ? o->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->text : std::string("<no text>");
    }
    const Other::BonusSession& Counts() { return Other::BonusSession::Of(World()); }
    Managers::GameManager& GM() { return *Managers::GameManager::Instance; }

private:
    testsupport::TempDir _dir;
    std::unique_ptr<app::HeadlessRunner> _runner;
};

const std::string kCrate0 = "FallingBonus0";
const std::string kCrate1 = "FallingBonus1";
const std::string kBonusPanel = "GameplayHud/InGameBonusPanel";

// A crate comes 40 s after the screen starts and then every Falling_bonus_frequency
// seconds; one nobody taps goes after 10 s and the next drop is of the same kind, while
// a tapped one moves the schedule on to the other kind. The bubble shows half the mean
// of the worker and speed prices and the earning per item, and the panel pays it.
TEST(FallingBonus, UntappedGoesAfterTenSecondsAndTheSameKindComesAgain) {
    BonusRun run({});
    ASSERT_TRUE(run.Start());
    const double screenStart = run.Now();
    const auto shown = run.Until(kCrate0, true, 60.0);
    ASSERT_TRUE(shown);
    EXPECT_NEAR(*shown - screenStart, 40.0, 0.3);
    EXPECT_EQ(run.Counts().shown, 1);

    auto* crate = run.Find(kCrate0)->GetComponent<Other::Bonus>();
    ASSERT_TRUE(run.Runner().RunUntil([&] { return crate->IsCollision(); }, 5.0)) << "it lands on the ground";
    EXPECT_NEAR(crate->transform().Position().y, 0.0f, 0.05f);
    EXPECT_TRUE(crate->dustParticle->ActiveSelf());
    EXPECT_FLOAT_EQ(crate->popUp->transform().LocalScale().x, 0.0f) << "the lid opens first";
    run.Runner().RunFor(Other::Bonus::bubbleDelay + Other::Bonus::bubbleGrowSeconds + 0.1);
    EXPECT_FLOAT_EQ(crate->popUp->transform().LocalScale().x, 1.0f);
    // (1.0K workers + 2.0K speed + 500 per item) / 3 / 100 x 50
    EXPECT_EQ(crate->bonusAmount->text, "$583");

    const auto gone = run.Until(kCrate0, false, 20.0);
    ASSERT_TRUE(gone);
    EXPECT_NEAR(*gone - *shown, 10.0, 0.05);
    EXPECT_FALSE(crate->dustParticle->ActiveSelf());
    EXPECT_EQ(run.Counts().lost, 1);
    EXPECT_EQ(UiScripts::GamePlayGui::Instance->CurrentBonusObject(), 0);

    const auto again = run.Until(kCrate0, true, 40.0);
    ASSERT_TRUE(again) << "the next drop is the same kind";
    EXPECT_NEAR(*again - *shown, 30.0, 0.05);
    EXPECT_FALSE(run.Shown(kCrate1));

    // Tapped this time: its panel opens with the same amount, and the next drop is the other kind.
    ASSERT_TRUE(run.Runner().RunUntil([&] { return crate->popUp->transform().LocalScale().x > 0.99f; }, 5.0));
    ASSERT_TRUE(run.Tap(kCrate0));
    EXPECT_FALSE(run.Shown(kCrate0));
    ASSERT_TRUE(run.Shown(kBonusPanel));
    EXPECT_EQ(run.TextAt(kBonusPanel + "/Window/Amount"), "$583");
    EXPECT_EQ(run.TextAt(kBonusPanel + "/Window/VideoButton/Amount"), "2.9K");
    EXPECT_EQ(run.Counts().tapped, 1);
    const double before = Cash(run.GM().totalMoney);
    ASSERT_TRUE(run.Click(kBonusPanel + "/Window/CollectButton"));
    EXPECT_NEAR(Cash(run.GM().totalMoney) - before, 583.33, 0.01);
    EXPECT_FALSE(run.Shown(kBonusPanel));
    ASSERT_TRUE(run.Until(kCrate1, true, 31.0)) << "a tapped bonus moves the schedule on";
    EXPECT_FALSE(run.Shown(kCrate0));
}

// A tap that reaches the crate while another panel holds the pop-up slot hides the
// crate, opens nothing, and that bonus is lost. A finger cannot reach it through the
// panel's backdrop at all; a script's pointer press on the object (`click`) can.
TEST(FallingBonus, ATapWhileAnotherPanelIsOpenLosesTheBonus) {
    BonusRun run({});
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(run.Until(kCrate0, true, 60.0));
    ASSERT_TRUE(run.Click("GameplayHud/OtherPanel/BoosterShopButton"));
    ASSERT_TRUE(run.Shown("GameplayHud/BoosterShopPanel"));
    std::string why;
    EXPECT_FALSE(app::WorldTap::PointFor(run.World(), kCrate0, why));
    EXPECT_NE(why.find("behind GameplayHud/BoosterShopPanel"), std::string::npos) << why;

    for (engine::Behaviour* b : run.Find(kCrate0)->GetComponents<engine::Behaviour>()) {
        b->OnMouseDown();
    }
    EXPECT_FALSE(run.Shown(kCrate0));
    EXPECT_FALSE(run.Shown(kBonusPanel));
    EXPECT_TRUE(run.Shown("GameplayHud/BoosterShopPanel"));
    EXPECT_EQ(run.Counts().tapped, 0);
    EXPECT_EQ(run.Counts().lost, 1);
}

// Which timed bonuses come: the three switches choose the candidates, and none comes
// while the fifth reward button has no video, however long the delays have passed.
TEST(TimedBonus, SwitchesAndTheVideoDecide) {
    struct Case {
        const char* name;
        int speed, golden, team;
        double fill;
        bool comes;
    };
    const Case cases[] = {
        {"all three off", 0, 0, 0, 1.0, false},
        {"speed on, no video", 1, 0, 0, 0.0, false},
        {"speed on with a video", 1, 0, 0, 1.0, true},
        {"all on with a video", 1, 1, 1, 1.0, true},
    };
    const char* buttons[] = {"GameplayHud/TimedBonus/SpeedButton", "GameplayHud/TimedBonus/GoldenButton",
                             "GameplayHud/TimedBonus/TeamButton"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BonusRun run({{"bonus_speed", c.speed}, {"bonus_golden", c.golden}, {"bonus_team", c.team},
                      {"bonus_timed_delay", 20}, {"bonus_timed_frequency", 30}, {"bonus_falling", 0}},
                     c.fill);
        ASSERT_TRUE(run.Start());
        int seen[3] = {0, 0, 0};
        bool wasOut[3] = {false, false, false};
        double firstAt = -1.0;
        run.Runner().RunUntil(
            [&] {
                for (int i = 0; i < 3; ++i) {
                    const bool out = run.Shown(buttons[i]);
                    if (out && !wasOut[i]) {
                        seen[i] += 1;
                        firstAt = firstAt < 0.0 ? run.Now() : firstAt;
                    }
                    wasOut[i] = out;
                }
                return false;
            },
            200.0);
        const int total = seen[0] + seen[1] + seen[2];
        EXPECT_EQ(run.Counts().shown, total);
        if (!c.comes) {
            EXPECT_EQ(total, 0);
            continue;
        }
        // First once the delay is over and 30 s of game time have passed; then one
        // every 45 s: 15 s out, the countdown resets, 30 s more.
        EXPECT_GE(firstAt, 30.0);
        EXPECT_GE(total, 3);
        EXPECT_EQ(run.Counts().lost, total - (wasOut[0] || wasOut[1] || wasOut[2] ? 1 : 0));
        if (c.golden == 0) {
            EXPECT_EQ(seen[1] + seen[2], 0) << "only switched-on buttons come";
        }
    }
}

// A timed button opens its panel; the video grants the effect and the next timed bonus
// may come (the countdown would have done so too).
TEST(TimedBonus, TheButtonOpensItsPanelAndTheVideoGrantsTheSpeed) {
    BonusRun run({{"bonus_speed", 1}, {"bonus_timed_delay", 5}, {"bonus_timed_frequency", 10}, {"bonus_falling", 0}});
    ASSERT_TRUE(run.Start());
    const std::string button = "GameplayHud/TimedBonus/SpeedButton";
    ASSERT_TRUE(run.Until(button, true, 60.0));
    ASSERT_TRUE(run.Click(button));
    EXPECT_FALSE(run.Shown(button));
    ASSERT_TRUE(run.Shown("GameplayHud/SpeedBonusPanel"));
    EXPECT_EQ(run.Counts().tapped, 1);
    ASSERT_TRUE(run.Click("GameplayHud/SpeedBonusPanel/Window/VideoButton"));
    ASSERT_TRUE(run.Runner().RunUntil([&] { return run.GM().TempBooster(); }, 5.0)) << "the video is watched";
    EXPECT_FALSE(run.Shown("GameplayHud/SpeedBonusPanel"));
    EXPECT_TRUE(Other::BonusSession::Of(run.World()).flagDelay);
    EXPECT_FALSE(Other::BonusSession::Of(run.World()).lastEnabled);
}

// The timed bonus's flags belong to the app's run, not to the scene: a button out when
// the game scene is opened again lets the next come at once, with no first delay again.
TEST(TimedBonus, AButtonOutWhenTheSceneReopensLetsTheNextComeAtOnce) {
    BonusRun run({{"bonus_speed", 1}, {"bonus_timed_delay", 20}, {"bonus_timed_frequency", 30}, {"bonus_falling", 0}});
    ASSERT_TRUE(run.Start());
    const std::string button = "GameplayHud/TimedBonus/SpeedButton";
    ASSERT_TRUE(run.Until(button, true, 60.0));
    EXPECT_TRUE(Other::BonusSession::Of(run.World()).lastEnabled);
    EXPECT_EQ(run.Counts().shown, 1);
    const double reopened = run.Now();
    run.World().scenes().LoadScene(std::string(run.World().scenes().ActiveScene()->Name()));
    ASSERT_TRUE(run.Runner().RunUntil([&] { return run.Counts().shown == 2; }, 30.0));
    EXPECT_LT(run.Now() - reopened, 1.0) << "not another first delay of 20 s";
    EXPECT_TRUE(run.Shown(button));
    EXPECT_FALSE(Other::BonusSession::Of(run.World()).sessionCheck);
}

// The VIP switch, the landmark from which it runs, and when the first vehicle is called:
// once Bonus_vip_delay has passed and the game time is at least Bonus_vip_frequency - 49
// (the last visit counts as 45 s before the start, and the call comes 4 s early).
TEST(VipBonus, SwitchMinimumWorldAndFirstCall) {
    struct Case {
        const char* name;
        int vip, minWorld, delay, frequency;
        // When the first vehicle is called: seconds after the game scene opened, or at
        // a game time; never when neither is set.
        std::optional<double> afterScene, atTime;
    };
    const Case cases[] = {
        {"off", 0, 1, 5, 20, {}, {}},
        {"from the second landmark, on the first", 1, 2, 5, 20, {}, {}},
        {"the delay decides", 1, 1, 5, 20, 5.0, {}},
        {"the frequency decides", 1, 1, 5, 100, {}, 51.0},
        {"a long delay decides", 1, 1, 60, 100, 60.0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BonusRun run({{"bonus_vip", c.vip}, {"bonus_vip_min_world", c.minWorld}, {"bonus_vip_delay", c.delay},
                      {"bonus_vip_frequency", c.frequency}, {"bonus_vip_min", 2}, {"bonus_vip_max", 3},
                      {"bonus_falling", 0}});
        ASSERT_TRUE(run.Start());
        const double sceneOpened = run.Runner().Report().launchToGameScene;
        const auto called = run.Until("VipVehicle", true, 90.0);
        if (!c.afterScene && !c.atTime) {
            EXPECT_FALSE(called);
            EXPECT_FALSE(run.Shown("VipBase"));
            EXPECT_EQ(run.Counts().shown, 0);
            continue;
        }
        ASSERT_TRUE(called);
        EXPECT_TRUE(run.Shown("VipBase"));
        const double expected = c.atTime ? *c.atTime : sceneOpened + *c.afterScene;
        EXPECT_GE(*called, expected - kFrame);
        EXPECT_LE(*called, expected + 3.0 * kFrame);
        EXPECT_EQ(run.Counts().shown, 1);
    }
}

// The vehicle drives in, rises on its platform and shows its markers; a tap opens the
// VIP panel with 0.8 x the cheapest upgrade x the drawn factor (3 here: 2.4 x 1.0K);
// the video pays it and the vehicle leaves; the next comes Bonus_vip_frequency - 4 s
// after it went.
TEST(VipBonus, TapVideoRewardAndDeparture) {
    BonusRun run({{"bonus_vip", 1}, {"bonus_vip_min_world", 1}, {"bonus_vip_delay", 5},
                  {"bonus_vip_frequency", 30}, {"bonus_vip_min", 3}, {"bonus_vip_max", 3}, {"bonus_falling", 0}});
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(run.Until("VipVehicle", true, 30.0));
    auto* vehicle = Helpers::VipBonusVehicleScript::Instance;
    ASSERT_NE(vehicle, nullptr);
    EXPECT_TRUE(vehicle->_canClick) << "tappable from the moment it comes";
    ASSERT_TRUE(run.Until("VipVehicle/TapMark", true, 20.0)) << "markers once it has risen";
    EXPECT_TRUE(vehicle->IsWaiting());
    EXPECT_NEAR(vehicle->vipBaseObject->transform().LocalScale().y, 0.02f, 1e-4f);

    ASSERT_TRUE(run.Tap("VipVehicle"));
    ASSERT_TRUE(run.Shown("GameplayHud/VipBonusPanel"));
    EXPECT_FALSE(vehicle->_canClick);
    EXPECT_EQ(run.TextAt("GameplayHud/VipBonusPanel/Window/Amount"), "$2.4K");
    EXPECT_EQ(run.Counts().tapped, 1);

    const double before = Cash(run.GM().totalMoney);
    ASSERT_TRUE(run.Click("GameplayHud/VipBonusPanel/Window/VideoButton"));
    ASSERT_TRUE(run.Runner().RunUntil([&] { return !run.Shown("GameplayHud/VipBonusPanel"); }, 5.0));
    EXPECT_NEAR(Cash(run.GM().totalMoney) - before, 2400.0, 0.5);
    const double goneAt = run.Now();
    EXPECT_FALSE(run.Shown("VipVehicle/TapMark"));
    ASSERT_TRUE(run.Until("VipVehicle", false, 20.0)) << "it drives off";
    EXPECT_EQ(vehicle->direction, Direction::Going);
    const auto next = run.Until("VipVehicle", true, 40.0);
    ASSERT_TRUE(next);
    EXPECT_NEAR(*next - goneAt, 26.0, 2.0 * kFrame);
}

// Cancelling the panel sends the vehicle away without paying.
TEST(VipBonus, CancelSendsItAway) {
    BonusRun run({{"bonus_vip", 1}, {"bonus_vip_min_world", 1}, {"bonus_vip_delay", 5},
                  {"bonus_vip_frequency", 30}, {"bonus_vip_min", 2}, {"bonus_vip_max", 2}, {"bonus_falling", 0}});
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(run.Until("VipVehicle/TapMark", true, 40.0));
    ASSERT_TRUE(run.Tap("VipVehicle"));
    const double before = Cash(run.GM().totalMoney);
    ASSERT_TRUE(run.Click("GameplayHud/VipBonusPanel/Window/CancelButton"));
    EXPECT_EQ(Cash(run.GM().totalMoney), before);
    EXPECT_FALSE(run.Shown("GameplayHud/VipBonusPanel"));
    ASSERT_TRUE(run.Until("VipVehicle", false, 20.0));
    EXPECT_TRUE(VorlanSdk::Scripts::BonusVip::Instance()->flagDelay);
}

// The simple player takes bonuses only when asked to, and the report counts them.
TEST(BonusAutoplay, TapsOnlyWithTheFlagAndTheReportCounts) {
    for (const bool bonuses : {false, true}) {
        SCOPED_TRACE(bonuses ? "--autoplay-bonuses" : "--autoplay");
        testsupport::TempDir dir;
        app::HeadlessRunner::Settings s;
        s.dataDir = dir.Path();
        s.autoplay = true;
        s.autoplayBonuses = bonuses;
        s.prefs["tutorial"] = 1;
        app::HeadlessRunner runner(s);
        std::string error;
        ASSERT_TRUE(runner.Start(error)) << error;
        runner.RunFor(300.0);
        const app::RunReport r = runner.Report();
        // 40, 70, ... 280 s: nine crates, and the balloon at 75 and 195 s.
        EXPECT_EQ(r.bonusesShown, 11);
        EXPECT_LE(r.bonusesTapped + r.bonusesLost, r.bonusesShown);
        if (bonuses) {
            EXPECT_GE(r.bonusesTapped, 9);
        } else {
            EXPECT_EQ(r.bonusesTapped, 0);
            EXPECT_GE(r.bonusesLost, 9);
        }
    }
}

// A script taps a world object through the ray cast; one it cannot reach fails the
// script with the reason.
TEST(BonusScript, TapObjectCommand) {
    struct Case {
        const char* script;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {"wait 44\ntap-object FallingBonus0\nexpect bonusesTapped 1\nexpect-visible "
         "GameplayHud/InGameBonusPanel/Window/CollectButton\n",
         0, ""},
        {"wait 5\ntap-object FallingBonus0\n", 1, "script line 2: cannot tap no active object FallingBonus0"},
        {"wait 44\nclick GameplayHud/OtherPanel/BoosterShopButton\ntap-object FallingBonus0\n", 1,
         "is behind GameplayHud/BoosterShopPanel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        testsupport::TempDir dir;
        app::HeadlessRunner::Settings s;
        s.dataDir = dir.Path();
        s.seconds = 120.0;
        s.prefs["tutorial"] = 1;
        std::string error;
        ASSERT_TRUE(app::QaScript::Parse(c.script, s.script, error)) << error;
        s.hasScript = true;
        app::HeadlessRunner runner(s);
        std::ostringstream err;
        EXPECT_EQ(runner.Run(err), c.status) << err.str();
        EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
    }
}

} // namespace
