/*
 * Tests the reward button without the rest of the game. The first test puts each reward type
 * through Rewarded with a counting grant, and compares the log and the reported placements with a
 * table. The second switches availability off and on for the two kinds of button, the one that
 * greys out and the one that hides.
 */
#include "rewards/RewardButton.h"
#include "PlacementLog.h"

#include "ads/AdsIntegration.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {


// What each reward type grants: its grant runs, then its line is logged and its
// placement reported; the types without a grant do nothing.
TEST(RewardButtonTest, EachTypeGrantsLogsAndReportsAsItsTableSays) {
    // An empty line means the log is not checked, while an empty placement means that nothing may
    // be reported. x2Permanent is the mixed case: it grants and logs but reports no placement.
    struct Case {
        RewardType type;
        bool grants;
        std::string line;
        std::string placement;
    };
    const Case cases[] = {
        {RewardType::BOOST1MIN, true, "Boost For 1 Min", "Booster2x"},
        {RewardType::Offline, false, "", ""},
        {RewardType::DOUBLECOINS, false, "", ""},
        {RewardType::DOUBLEOFFLINE, true, "Double offline earning DOUBLEOFFLINE", "DoubleOffline"},
        {RewardType::DOUBLELEVELUP, true, "Double level up DOUBLELEVELUP", "LevelUp"},
        {RewardType::InGameBonus, true, "In Game Bonus InGameBonus", "InGame"},
        {RewardType::GetGems, true, "Free Gems", "FreeGems"},
        {RewardType::SpinWheelBonus, true, "Spin Wheel Bonus", "SpinWheel"},
        {RewardType::RESET, false, "", ""},
        {RewardType::FreeBooster, true, "Free Booster", "Booster2x"},
        {RewardType::x2Permanent, true, "x2 permanent booster", ""},
        {RewardType::bonusTimedSpeed, true, "bonusTimedSpeed", "speed"},
        {RewardType::bonusGoldenBricks, true, "bonusGoldenBricks", "gold brick"},
        {RewardType::bonusTeam, true, "bonusTeam", "team"},
        {RewardType::bonusVIP, true, "bonusVIP", "VIP"},
    };
    engine::World world;
    PlacementLog reporter;
    // The button's report reaches the log through this component, so it has to exist before the
    // first reward is given.
    world.CreateObject("AdsIntegration").AddComponent<AdsIntegration>().reporter = &reporter;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(RewardTypeName(c.type)));
        // Two types share the placement Booster2x, so entries left from an earlier case could make
        // a later one pass wrongly.
        engine::EngineLog().Clear();
        reporter.seen.clear();
        auto& o = world.CreateObject("Reward");
        auto& reward = o.AddComponent<RewardButton>();
        reward.myRewardType = c.type;
        int granted = 0;
        // Counts its calls and checks the order at the same time: if the report came first, the
        // list would already hold an entry here.
        reward.grant = [&] {
            ++granted;
            EXPECT_TRUE(reporter.seen.empty()) << "the grant comes before its report";
        };
        reward.Rewarded();
        EXPECT_EQ(granted, c.grants ? 1 : 0);
        // The button's own count must match the calls of the grant, so types without a grant stay
        // at 0.
        EXPECT_EQ(reward.RewardsGranted(), granted);
        if (!c.line.empty()) {
            EXPECT_TRUE(engine::EngineLog().Contains(c.line));
        }
        EXPECT_EQ(reporter.seen,
                  c.placement.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.placement});
        world.Destroy(o);
    }
}

// Availability: a plain button greys out and comes back; one with enabeState hides and
// stays hidden when a video becomes ready (its own screen shows it again).
TEST(RewardButtonTest, AvailabilityTogglesOrHidesTheControl) {
    engine::World world;
    for (const bool hide : {false, true}) {
        auto& o = world.CreateObject("Reward");
        auto& button = o.AddComponent<engine::Button>();
        auto& reward = o.AddComponent<RewardButton>();
        reward.myButton = &button;
        reward.enabeState = hide;
        reward.disableMe();
        EXPECT_FALSE(reward.rvLoaded);
        EXPECT_EQ(o.ActiveSelf(), !hide);
        // With hide false the button is greyed out and still active; with hide true the object is
        // inactive and interactable stays true.
        EXPECT_EQ(button.interactable, hide) << "a hidden control keeps its interactability";
        reward.enableMe();
        EXPECT_TRUE(reward.rvLoaded);
        // enableMe makes the control usable but does not activate a hidden object, so the result
        // is the same as after disableMe.
        EXPECT_EQ(o.ActiveSelf(), !hide);
        EXPECT_TRUE(button.interactable);
        world.Destroy(o);
    }
}

} // namespace
