#include "HudFixture.h"
#include "engine/Camera.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "engine/UiLayout.h"
#include "ui/CoinMovement.h"
#include "ui/CoinsMove.h"

#include <algorithm>

namespace {

class CoinFlightTest : public HudFixture {
protected:
    glm::vec2 Centre(const std::string& path) {
        auto rect = engine::UiLayout::ScreenRect(Object(path));
        EXPECT_TRUE(rect.has_value()) << path;
        return rect ? rect->Center() : glm::vec2(0.0f);
    }

    struct Watch {
        float moneyPulse = 1.0f; // the largest scale each counter reached
        float gemPulse = 1.0f;
    };
    // Runs frame by frame, noting how far the counters pulsed.
    Watch RunWatching(double seconds) {
        Watch w;
        auto& money = Object(Hud("TopBar/MoneyCounter")).transform();
        auto& gems = Object(Hud("TopBar/GemCounter")).transform();
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0) {
            driver.StepFrames(1);
            w.moneyPulse = std::max(w.moneyPulse, money.LocalScale().x);
            w.gemPulse = std::max(w.gemPulse, gems.LocalScale().x);
        }
        return w;
    }

    std::vector<UiScripts::CoinsMove*> Coins(const std::string& group) {
        return Object(Hud(group)).GetComponent<UiScripts::CoinMovement>()->coins;
    }
};

// The level-up reward's coins leave from the panel, land one after another on the money
// counter (each landing pulses it) and are gone; the gem counter stays still.
TEST_F(CoinFlightTest, CoinsFlyFromWhereTheyWereEarnedToTheCounterAndPulseIt) {
    Build();
    auto& source = Object(Hud("LevelUpPanel/Window/Reward"));
    gui->ShowPopUp(*gui->levelUpPanel);
    const glm::vec2 from = Centre(Hud("LevelUpPanel/Window/Reward"));
    const glm::vec2 counter = Centre(Hud("TopBar/MoneyCounter"));

    gui->ShowCoinParticle(source);
    gui->HidePopUp();
    driver.StepFrames(1);
    // The group now stands where the reward was shown, its coins popping up around it.
    EXPECT_LT(glm::distance(Centre(Hud("MoveAbleCoins")), from), 1.0f);
    const auto coins = Coins("MoveAbleCoins");
    ASSERT_EQ(coins.size(), 5u);
    for (auto* coin : coins) {
        EXPECT_TRUE(coin->gameObject().ActiveSelf());
        EXPECT_FALSE(coin->isGem);
    }
    EXPECT_LT(coins[0]->moveSpeed, coins[4]->moveSpeed) << "the later coins catch up";

    const Watch w = RunWatching(1.9);
    EXPECT_GT(w.moneyPulse, 1.1f) << "the counter pulsed on arrival";
    EXPECT_EQ(w.gemPulse, 1.0f);
    for (auto* coin : coins) {
        EXPECT_FALSE(coin->gameObject().ActiveSelf()) << "landed and switched off";
        EXPECT_EQ(coin->Arrivals(), 1);
        // It went out at the counter, not somewhere else.
        const glm::vec3 landed = coin->transform().LocalPosition();
        EXPECT_NEAR(glm::distance(landed, coin->destination), 0.0f, 0.1f);
    }
    // Landing is where the counter is on screen.
    auto* group = Object(Hud("MoveAbleCoins")).GetComponent<UiScripts::CoinMovement>();
    glm::vec3 expected;
    ASSERT_TRUE(group->ToLocal(counter, expected));
    EXPECT_NEAR(glm::distance(coins[0]->destination, expected), 0.0f, 0.5f);
    EXPECT_EQ(Object(Hud("TopBar/MoneyCounter")).transform().LocalScale().x, 1.0f) << "the pulse ended";
}

TEST_F(CoinFlightTest, GemsFlyToTheGemCounter) {
    Build();
    gui->ShowMoveAbleGems(Object(Hud("BottomPanel/SpeedButton")));
    const Watch w = RunWatching(1.9);
    EXPECT_GT(w.gemPulse, 1.1f);
    EXPECT_EQ(w.moneyPulse, 1.0f);
    for (auto* gem : Coins("MoveAbleGems")) {
        EXPECT_TRUE(gem->isGem);
        EXPECT_EQ(gem->Arrivals(), 1);
    }
}

// A placed item shows its "$" text and sends one coin; items close together share one, and
// an item the camera does not see shows nothing at all.
TEST_F(CoinFlightTest, APlacedItemShowsItsTextAndOneCoinUnlessOutOfView) {
    auto& cam = world.CreateObject("Camera");
    cam.transform().SetPosition({0.0f, 2.0f, -10.0f});
    cam.AddComponent<engine::Camera>();
    Build();
    auto inFlight = [&] {
        int n = 0;
        for (auto* coin : gui->itemCoins) {
            n += coin->gameObject().ActiveSelf() ? 1 : 0;
        }
        return n;
    };
    auto textsShown = [&] {
        int n = 0;
        for (auto* text : gui->popUpText) {
            n += text->transform().Parent()->gameObject().ActiveSelf() ? 1 : 0;
        }
        return n;
    };

    gui->ShowItemEarning({0.0f, 2.0f, 0.0f});
    gui->ShowItemEarning({0.5f, 2.0f, 0.0f}); // the same moment: a text, no second coin
    EXPECT_EQ(textsShown(), 2);
    EXPECT_EQ(inFlight(), 1);
    driver.RunFor(UiScripts::GamePlayGui::itemCoinGap + 0.02);
    gui->ShowItemEarning({0.0f, 2.5f, 0.0f});
    EXPECT_EQ(inFlight(), 2);

    gui->ShowItemEarning({0.0f, 2.0f, -20.0f}); // behind the camera
    gui->ShowItemEarning({500.0f, 2.0f, 0.0f}); // far off to the side
    EXPECT_EQ(textsShown(), 3);

    const Watch w = RunWatching(1.8);
    EXPECT_GT(w.moneyPulse, 1.1f);
    EXPECT_EQ(inFlight(), 0) << "each single coin's group closed once it landed";
}

} // namespace
