/*
 * Checks the short-lived parts of the HUD: the single pop-up slot, the floating texts, the coin
 * bursts and the HUD's own single instance. Texts and bursts come from fixed sets made with the
 * HUD and are used in turn, so the tests show one more than the set holds and look at which one is
 * taken again.
 */
#include "HudFixture.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "ui/TextMovement.h"

namespace {

using GamePlayGuiPopUpTest = HudFixture;

TEST_F(GamePlayGuiPopUpTest, TheSlotHoldsOnePanelAndIgnoresASecondOrAnExtraClose) {
    Build();
    auto& first = world.CreateObject("First");
    auto& second = world.CreateObject("Second");
    // Both start inactive, so an active panel later can only come from ShowPopUp().
    first.SetActive(false);
    second.SetActive(false);

    gui->ShowPopUp(first);
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_FALSE(gui->IsStackEmpty);
    // OtherPanel gives way while a pop-up is open and returns when the slot is empty.
    EXPECT_FALSE(Shown(Hud("OtherPanel")));

    gui->ShowPopUp(second); // refused, not queued
    EXPECT_FALSE(second.ActiveSelf());
    ASSERT_EQ(gui->PopUps().size(), 1u);

    gui->HidePopUp();
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_TRUE(gui->IsStackEmpty);
    EXPECT_TRUE(Shown(Hud("OtherPanel")));

    gui->HidePopUp(); // nothing open: ignored
    EXPECT_TRUE(gui->IsStackEmpty);
    EXPECT_TRUE(gui->PopUps().empty());
    EXPECT_FALSE(second.ActiveSelf());
}

TEST_F(GamePlayGuiPopUpTest, TheTwentyFirstFloatingTextReusesTheFirst) {
    Build();
    ASSERT_EQ(gui->popUpText.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        // No frame runs between these calls, so the texts have not risen and their heights can be
        // compared exactly: the given y plus 0.05.
        gui->ShowTextPopUp({0.0f, static_cast<float>(i), 0.0f});
    }
    engine::TextMesh* first = gui->popUpText.front();
    EXPECT_EQ(first->text, "$500");
    EXPECT_FLOAT_EQ(first->transform().Parent()->Position().y, 0.05f);

    gui->ShowTextPopUp({3.0f, 40.0f, 0.0f});
    // The first text has moved from 0.05 to 40.05, while the second still stands at 1.05.
    EXPECT_FLOAT_EQ(first->transform().Parent()->Position().y, 40.05f);
    EXPECT_FLOAT_EQ(gui->popUpText[1]->transform().Parent()->Position().y, 1.05f);
    // All twenty hang under their parent and none was added.
    EXPECT_EQ(Object("TextPopUps").transform().ChildCount(), 20u);
}

TEST_F(GamePlayGuiPopUpTest, FloatingTextsShowTheEarningTimesThePermanentFactor) {
    gm->permanentEarningFactor = 2.0f;
    gm->currentEarningAmount = Money(1500.0);
    Build();
    gui->ShowTextPopUp({0.0f, 0.0f, 0.0f});
    // 1500 x 2 = 3000, written as 3.0K.
    EXPECT_EQ(gui->popUpText.front()->text, "$3.0K");
    EXPECT_EQ(gui->popUpText.front()->color, glm::vec4(1.0f));
}

TEST_F(GamePlayGuiPopUpTest, WhileGoldenBricksRunTheTextsShowTheGoldenPayInGold) {
    Build();
    gm->GiveGoldenBrickReward();
    driver.StepFrames(1);
    ASSERT_TRUE(gm->UseGoldenBrick());
    gui->ShowTextPopUp({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(gui->popUpText.front()->text, "$2.5K"); // 500 x (1 + 4)
    EXPECT_EQ(gui->popUpText.front()->color, glm::vec4(1.0f, 0.83f, 0.0f, 1.0f));
}

// A shown text rises one unit a second and is gone after its time: 1 s on
// the first landmark, 0.5 s on the second and third, 0.4 s after that.
TEST_F(GamePlayGuiPopUpTest, AFloatingTextRisesAndSwitchesItselfOff) {
    EXPECT_EQ(TextMovement::LifetimeOn(0), 1.0f);
    EXPECT_EQ(TextMovement::LifetimeOn(1), 0.5f);
    EXPECT_EQ(TextMovement::LifetimeOn(2), 0.5f);
    EXPECT_EQ(TextMovement::LifetimeOn(3), 0.4f);

    DataManager::Instance->SetCurrentWorkingIndex(3);
    Build();
    gui->ShowTextPopUp({0.0f, 2.0f, 0.0f});
    engine::GameObject& holder = gui->popUpText.front()->transform().Parent()->gameObject();
    driver.RunFor(0.3);
    EXPECT_TRUE(holder.ActiveSelf());
    // Start 2, offset 0.05 and 0.3 s of rising at one unit a second make 2.35. The next run ends
    // at 0.45 s, past the 0.4 s this landmark allows.
    EXPECT_NEAR(holder.transform().Position().y, 2.35f, 0.03f);
    driver.RunFor(0.15);
    EXPECT_FALSE(holder.ActiveSelf());
}

TEST_F(GamePlayGuiPopUpTest, CoinBurstsRotateAndTheCoinsHideAfterTwoSeconds) {
    Build();
    ASSERT_EQ(gui->coinParticle.size(), 3u);
    // Four calls on three bursts: the last one has to come round to a burst already used.
    for (int i = 0; i < 4; ++i) {
        gui->ShowCoinParticle();
    }
    for (engine::GameObject* burst : gui->coinParticle) {
        EXPECT_TRUE(burst->ActiveSelf());
    }
    EXPECT_TRUE(Shown(Hud("MoveAbleCoins")));
    driver.RunFor(1.5);
    // The hide moves from 2 s to 3.5 s. The coins are therefore still there at 3 s and gone at 3.6
    // s.
    gui->ShowMoveAbleCoins(); // shown again: the hide starts over
    driver.RunFor(1.5);
    EXPECT_TRUE(Shown(Hud("MoveAbleCoins")));
    driver.RunFor(0.6);
    EXPECT_FALSE(Shown(Hud("MoveAbleCoins")));
}

TEST_F(GamePlayGuiPopUpTest, ASecondHudRemovesItself) {
    Build();
    // Built directly, so gui still points to the first HUD. The second must make no texts of its
    // own and leave no listener behind, or each money change would be handled twice.
    UiScripts::GamePlayGui& second = BuildGameplayHud(world);
    EXPECT_TRUE(second.popUpText.empty());
    driver.StepFrames(1);
    EXPECT_EQ(UiScripts::GamePlayGui::Instance, gui);
    EXPECT_EQ(Managers::EventManagerScript::OnMoneyUpdated.Count(), 1u);
    EXPECT_EQ(Object("TextPopUps").transform().ChildCount(), 20u);
}

} // namespace
