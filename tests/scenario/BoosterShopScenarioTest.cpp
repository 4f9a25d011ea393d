#include "app/QaScript.h"
#include "engine/Button.h"
#include "engine/PreferenceStore.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "rewards/PermanentEarningBonus.h"
#include "scenario/GameRun.h"
#include "scenes/GameplayHud.h"
#include "support/TempDir.h"
#include "ui/GamePlayGui.h"

#include <cmath>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

using scenario::GameRun;

// Puts the HUD root in front, giving the full path that Click and Find look up.
std::string Hud(const std::string& rest) {
    return std::string(kGameplayHudRoot) + "/" + rest;
}

// A data folder whose player has gems and the doubler switched on.
void Seed(const std::filesystem::path& dir, int gems) {
    auto store = engine::PreferenceStore::Open(dir / "preferences.db");
    store->SetInt("TotalDiamonds_", gems);
    store->SetInt("bonus_permanent_double", 1);
    store->SetInt("AbTestIsSet", 1); // drawn earlier: the remote settings keep the stored switch
    store->SetInt("tutorial", 1);    // through the tutorial, which would hold the pop-up slot
    ASSERT_TRUE(store->Flush());
}

double Cash(const Money& m) {
    return m.value * std::pow(1000.0, static_cast<int>(m.moneyPrefix));
}

class BoosterShopScenario : public ::testing::Test {
protected:
    GameRun run;

    UiScripts::GamePlayGui* gui() { return UiScripts::GamePlayGui::Instance; }
    bool Click(const std::string& path) {
        // False when nothing is at the path, the object has no button or the click is not
        // accepted, so a wrong path fails the test's ASSERT instead of reading through a null
        // pointer.
        engine::GameObject* o = run.Runner().Session().World().Find(path);
        return o != nullptr && o->GetComponent<engine::Button>() != nullptr &&
               o->GetComponent<engine::Button>()->Click();
    }
};

// On the real scene, with a crew at work: a booster and a time warp bought with gems
// from the HUD, the booster's badge counting down, the warp paid at collect time.
TEST_F(BoosterShopScenario, ABoosterAndAWarpBoughtByClicksWhileTheCrewWorks) {
    Seed(run.Dir(), 20);
    ASSERT_TRUE(run.Start());
    Managers::GameManager& gm = *GameRun::GM();
    EXPECT_EQ(gm.totalDiamonds, 20);
    run.Runner().RunFor(5.0);

    ASSERT_TRUE(Click(Hud("OtherPanel/BoosterShopButton")));
    EXPECT_FALSE(gui()->IsStackEmpty);
    ASSERT_TRUE(Click(Hud("BoosterShopPanel/Window/Option0")));
    EXPECT_EQ(gm.totalDiamonds, 10);
    EXPECT_FLOAT_EQ(gm.boostFactor, 2.0f);
    ASSERT_TRUE(Click(Hud("BoosterStartedPanel/Window/OkButton")));
    ASSERT_TRUE(Click(Hud("BoosterShopPanel/Window/CloseButton")));
    EXPECT_TRUE(gui()->IsStackEmpty);

    run.Runner().RunFor(30.0);
    engine::GameObject* badge = run.Runner().Session().World().Find(Hud("BoosterTime/Badge"));
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->ActiveInHierarchy());
    EXPECT_EQ(badge->transform().Find("Timer")->gameObject().GetComponent<engine::Text>()->text, "9:30s");
    EXPECT_FLOAT_EQ(gm.CurrentSpeed, gm.employeeSpeed * 2.0f);

    ASSERT_TRUE(Click(Hud("OtherPanel/TimeWarpButton")));
    ASSERT_TRUE(Click(Hud("TimeWarpPanel/Window/Option0")));
    EXPECT_EQ(gm.totalDiamonds, 0);
    const double before = Cash(gm.totalMoney);
    const double perTick = Cash(gm.currentEarningAmount);
    const double ticks = std::floor(1800.0 / static_cast<double>(gm.timeToUpdateEarningFactor()));
    ASSERT_TRUE(Click(Hud("TimeRewardPanel/Window/CollectButton")));
    EXPECT_NEAR(Cash(gm.totalMoney) - before, perTick * ticks, 1e-6 * perTick * ticks);
    ASSERT_TRUE(Click(Hud("TimeWarpPanel/Window/CloseButton")));
}

// The headless runner reaches the doubler's reward button by its path; the doubler
// comes back after a relaunch with the time away taken off, and ends.
TEST(BoosterShopScript, TheDoublerThroughTheRunnersScript) {
    testsupport::TempDir dir;
    Seed(dir.Path(), 0);
    const std::string text = "wait 12\n"
                             "expect earningFactor 1\n"
                             "click GameplayHud/OtherPanel/PermanentEarningButton\n"
                             "wait 0.1\n" // the video, played through at once
                             "expect earningFactor 2\n"
                             "wait 60\n"
                             "relaunch 180\n"
                             "wait 5\n"
                             "expect earningFactor 2\n"
                             "wait 60\n"
                             "expect earningFactor 1\n";
    app::HeadlessRunner::Settings s;
    s.dataDir = dir.Path();
    s.prefs["tutorial"] = engine::PrefValue(1);
    std::string error;
    ASSERT_TRUE(app::QaScript::Parse(text, s.script, error)) << error;
    s.hasScript = true;
    app::HeadlessRunner runner(s);
    std::ostringstream err;
    EXPECT_EQ(runner.Run(err), 0) << err.str();
}

} // namespace
