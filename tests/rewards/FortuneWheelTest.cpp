/*
 * Tests the prize wheel from its HUD button to the collected prize. The fixture's Start prepares a
 * game with a known earning price and a loaded video, SpinTo pays for a spin and forces the
 * sector, and CaptionAtPointer reads back which label ended on top. With these the tests compare
 * three things that must agree: the table entry, the resting angle and the payout. Others check
 * the turn itself frame by frame, the captions of the money sectors, and when the wheel's button
 * appears.
 */
#include "BoosterFixture.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "rewards/FortuneWheelManager.h"
#include "rewards/TimeJumpScript.h"
#include "ui/WheelLabel.h"

#include <cmath>

namespace {

const std::string kWheel = std::string(kGameplayHudRoot) + "/SpinWheelPanel";

struct FortuneWheelTest : BoosterFixture {
    FortuneWheelManager* wheel = nullptr;

    // Must run before SpinTo, which uses the wheel pointer and clicks a video button that needs a
    // loaded video. With the price at 1500 the money sectors read 3.0K and 4.5K.
    void Start(int gems = 0) {
        Launch(gems);
        gm->currentEarningUpgradePrice() = Money(1500.0);
        wheel = Object(kWheel + "/Window").GetComponent<FortuneWheelManager>();
        ASSERT_TRUE(WaitForVideo());
    }

    // Opens the wheel as its button does, pays for a spin with a video and spins to `entry`
    // of the sector table, then lets the wheel come to rest.
    void SpinTo(int entry) {
        // A failing ASSERT in this helper leaves only the helper, so the calling test still runs
        // on with a wheel that may not have turned.
        gui->OnSpinWheelButtonClick();
        ASSERT_TRUE(Shown(kWheel));
        ASSERT_TRUE(Shown(kWheel + "/Window/VideoButton")) << "each spin costs a video";
        ASSERT_FALSE(Shown(kWheel + "/Window/PlayButton"));
        ASSERT_TRUE(Click(kWheel + "/Window/VideoButton"));
        WatchVideo();
        ASSERT_TRUE(Shown(kWheel + "/Window/PlayButton"));
        ASSERT_FALSE(Shown(kWheel + "/Window/VideoButton"));
        // Calls Spin with the wanted entry instead of clicking the play button, so that the result
        // does not hang on a draw.
        wheel->Spin(entry);
        Play(1.0);
        EXPECT_FALSE(Object(kWheel + "/Window/PlayButton").GetComponent<engine::Button>()->interactable)
            << "no second spin while it turns";
        EXPECT_FALSE(Object(kWheel + "/Window/CloseButton").GetComponent<engine::Button>()->interactable);
        // With the second played above this makes 4.5 s, enough to pass the 4 s turn and the frame
        // that settles the prize.
        Play(3.5);
    }

    // The caption of the sector label that stands under the pointer (the top of the wheel).
    std::string CaptionAtPointer() {
        gui->OnSpinWheelButtonClick(); // the wheel shows where it stopped
        // One frame lets the labels take their places for the angle the wheel now shows.
        engine::TestDriver(*world, dt).StepFrames(1);
        std::string caption;
        // Lower than the position of a label on the wheel, so the first one examined always
        // becomes the first candidate.
        float best = -1e9f;
        for (int i = 0; i < 6; ++i) {
            const std::string path = kWheel + "/Window/Wheel/Labels/Sector" + std::to_string(i);
            const glm::vec2 at = Object(path).GetComponent<engine::RectTransform>()->AnchoredPosition();
            // The pointer is at the top, so the label with the greatest height is the one under
            // it.
            if (at.y > best) {
                best = at.y;
                caption = TextAt(path + "/Caption");
            }
        }
        // Closes the wheel again so that reading the caption leaves no popup on the stack.
        gui->HidePopUp();
        return caption;
    }
};

// Every entry of the sector table: what it pays, where the wheel rests, and that the
// sector under the pointer is the one that paid. 0 and 360 both stop on the boost.
TEST_F(FortuneWheelTest, EachDrawnEntryPaysWhatTheSectorUnderThePointerShows) {
    // Entry n rests at -60 times n degrees. Entry 6 would be -360, a whole turn, and so rests at 0
    // on the same sector as entry 0.
    struct Case {
        int entry;
        float rest;
        WheelPrize prize;
        std::string caption;
    };
    const Case cases[] = {
        {0, 0.0f, WheelPrize::Boost, "x2 BOOST"},     {1, -60.0f, WheelPrize::CashLarge, "4.5K"},
        {2, -120.0f, WheelPrize::Gems10, "10 GEMS"},  {3, -180.0f, WheelPrize::TimeJump10, "WARP"},
        {4, -240.0f, WheelPrize::CashSmall, "3.0K"},  {5, -300.0f, WheelPrize::Gems15, "15 GEMS"},
        {6, 0.0f, WheelPrize::Boost, "x2 BOOST"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Five gems to begin with, so that a won prize is seen to be added to the balance and a
        // won warp is seen to cost nothing.
        Start(5);
        SpinTo(c.entry);
        EXPECT_EQ(wheel->LastPrize(), c.prize);
        EXPECT_EQ(wheel->_startAngle, c.rest);
        EXPECT_FALSE(Shown(kWheel)) << "the wheel closes after every stop";
        EXPECT_TRUE(gui->IsStackEmpty);
        EXPECT_FALSE(gui->IsRewardedVideoWatchedForSpinWheel) << "the video was used up";
        const bool boost = c.prize == WheelPrize::Boost;
        EXPECT_EQ(gm->IsBoostEnable, boost);
        EXPECT_EQ(Shown(Hud("BoosterStartedPanel")), boost);
        // The EXPECT above does not stop the test, so this guard keeps back() from being called on
        // an empty timer list when no boost started.
        if (boost && gm->IsBoostEnable) {
            EXPECT_EQ(gm->boostFactor, 2.0f);
            EXPECT_EQ(gm->_boostTimers.back()->maxTimeInSec, 60.0f);
        }
        const int gems = c.prize == WheelPrize::Gems10 ? 10 : c.prize == WheelPrize::Gems15 ? 15 : 0;
        // The gems are in the balance as soon as the wheel stops; only the counter on the HUD
        // waits for the collect button.
        EXPECT_EQ(gm->totalDiamonds, 5 + gems);
        EXPECT_EQ(Shown(Hud("DiamondRewardPanel")), gems > 0);
        if (gems > 0) {
            EXPECT_EQ(TextAt(Hud("DiamondRewardPanel/Window/Amount")), std::to_string(gems) + "Gems");
            EXPECT_EQ(TextAt(Hud("TopBar/GemCounter/Text")), "5") << "the counter waits for the collect";
            ASSERT_TRUE(Click(Hud("DiamondRewardPanel/Window/CollectButton")));
            EXPECT_EQ(TextAt(Hud("TopBar/GemCounter/Text")), std::to_string(5 + gems));
            EXPECT_FALSE(Shown(Hud("DiamondRewardPanel")));
        }
        const bool warp = c.prize == WheelPrize::CashLarge || c.prize == WheelPrize::CashSmall ||
                          c.prize == WheelPrize::TimeJump10;
        EXPECT_EQ(Shown(Hud("TimeRewardPanel")), warp);
        if (warp) {
            // The warp sector is worth 600 s of income at the current money per brick, so the
            // expected text is computed rather than written down.
            const Money tenMinutes = TimeJumpScript::Worth(600.0f);
            const std::string amount = c.prize == WheelPrize::CashLarge   ? "$4.5K"
                                       : c.prize == WheelPrize::CashSmall ? "$3.0K"
                                                                          : "$" + tenMinutes.ToString();
            EXPECT_EQ(TextAt(Hud("TimeRewardPanel/Window/Amount")), amount);
            // A copy taken before the click, as the exact amount is already checked by the panel's
            // text and only the rise matters here.
            const Money before = gm->totalMoney;
            ASSERT_TRUE(Click(Hud("TimeRewardPanel/Window/CollectButton")));
            EXPECT_TRUE(Money::Greater(gm->totalMoney, before)) << "the warp is free and pays";
            EXPECT_EQ(gm->totalDiamonds, 5) << "no gems taken for a won warp";
        }
        EXPECT_EQ(CaptionAtPointer(), c.caption) << "the picture agrees with the payout";
        // Drops this world so that the gems, money and boosts of one entry do not reach the next.
        world.reset();
        Reopen();
    }
}

TEST_F(FortuneWheelTest, TheBoostSectorWhileABoostRunsGrantsNothingAndClosesTheWheel) {
    Start();
    // A 3x boost of 600 s easily outlasts the 4.5 s that SpinTo plays, so it is still running when
    // the wheel stops.
    gm->SetBoostFactors(3.0f, 600.0f);
    const int timers = TimersRunning();
    SpinTo(6); // 360: the boost sector
    EXPECT_EQ(wheel->LastPrize(), WheelPrize::Boost);
    EXPECT_EQ(TimersRunning(), timers) << "no second boost";
    EXPECT_EQ(gm->boostFactor, 3.0f);
    EXPECT_FALSE(Shown(Hud("BoosterStartedPanel")));
    EXPECT_FALSE(Shown(kWheel));
    EXPECT_TRUE(gui->IsStackEmpty);
}

// The stop angle keeps the sign of the turn; the next spin starts where the last one
// ended and turns six more times round, easing in and out.
TEST_F(FortuneWheelTest, SpinsTurnSixTimesEaseOverFourSecondsAndStopOnTheSignedRemainder) {
    struct Modulo {
        float angle, rest;
    };
    // Whole turns are dropped and the sign stays: -2220 + 6 * 360 = -60, and -2460 + 2160 = -300.
    // Angles within one turn come back unchanged.
    for (const Modulo& m : {Modulo{-2220.0f, -60.0f}, Modulo{-2520.0f, 0.0f}, Modulo{-2160.0f, 0.0f},
                            Modulo{-2460.0f, -300.0f}, Modulo{300.0f, 300.0f}, Modulo{-59.0f, -59.0f}}) {
        EXPECT_EQ(FortuneWheelManager::StopAngle(m.angle), m.rest) << m.angle;
    }
    // Time is held within 0 and 4 s, so -1 gives 0 and 9 gives 1; halfway, at 2 s, exactly half
    // the turn is done.
    for (const auto& [t, s] : {std::pair{-1.0f, 0.0f}, {0.0f, 0.0f}, {2.0f, 0.5f}, {4.0f, 1.0f}, {9.0f, 1.0f}}) {
        EXPECT_NEAR(FortuneWheelManager::Ease(t), s, 1e-6f) << t;
    }
    // By hand: 6 * 0.25 - 15 = -13.5, times 0.25 plus 10 is 6.625, and times 0.25 cubed (0.015625)
    // that is 0.103516.
    EXPECT_NEAR(FortuneWheelManager::Ease(1.0f), 0.103516f, 1e-5f) << "a^3 (a (6a - 15) + 10) at a = 1/4";

    Start();
    SpinTo(1);
    EXPECT_EQ(wheel->ShownAngle(), -60.0f);
    // The second spin: from -60 to -(120 + 2160), always the negative way, slow at both ends.
    gui->ShowSpinWheelReadyButton();
    gui->OnSpinWheelButtonClick();
    wheel->Spin(2);
    // Six turns and the sector's own 120 degrees: -(6 * 360 + 120).
    EXPECT_EQ(wheel->_finalAngle, -2280.0f);
    float last = wheel->ShownAngle();
    std::vector<float> steps;
    for (int frame = 0; frame < 16; ++frame) { // 4 s
        engine::TestDriver(*world, dt).StepFrames(1);
        // The angle falls as the wheel turns, so subtracting the new one from the last gives a
        // positive step; a negative one would mean it moved backwards.
        steps.push_back(last - wheel->ShownAngle());
        last = wheel->ShownAngle();
        EXPECT_GE(steps.back(), 0.0f) << "frame " << frame;
    }
    // At exactly 4 s the full angle is still shown. It takes a frame beyond that to reduce it to
    // -2280 + 2160 = -120 and give out the prize.
    EXPECT_EQ(wheel->ShownAngle(), -2280.0f);
    engine::TestDriver(*world, dt).StepFrames(1);
    EXPECT_FALSE(wheel->_isStarted) << "at rest once past 4 s";
    EXPECT_EQ(wheel->_startAngle, -120.0f);
    EXPECT_EQ(wheel->ShownAngle(), -120.0f) << "where the next spin starts";
    EXPECT_EQ(wheel->LastPrize(), WheelPrize::Gems10);
    // steps[7] ends at 2 s, next to the middle of the turn where the easing is fastest, so the
    // first and last steps must both be smaller.
    EXPECT_LT(steps.front(), steps[7]) << "it speeds up";
    EXPECT_LT(steps[15], steps[7]) << "and slows down";
    float total = 0.0f;
    for (float s : steps) {
        total += s;
    }
    // The steps add up to the way from -60 to -2280, that is 2220 degrees; the tolerance takes up
    // the float rounding of 16 differences.
    EXPECT_NEAR(total, 2280.0f - 60.0f, 1e-2f);
}

TEST_F(FortuneWheelTest, TheMoneySectorsShowTwoAndThreeHundredthsOfTheEarningPriceTimesAHundred) {
    struct Case {
        Money price;
        std::string small, large;
    };
    // Dividing by 100 and multiplying by 200 or 300 gives two or three times the price, so 250
    // reads 500.0 and 750.0. The label has no dollar sign, and a prefix such as M is kept.
    for (const Case& c : {Case{Money(1500.0), "3.0K", "4.5K"}, Case{Money(250.0), "500.0", "750.0"},
                          Case{Money(2.5, MoneyPrefix::M), "5.0M", "7.5M"}}) {
        EXPECT_EQ(FortuneWheelManager::BonusLabel(Money::Multiply(Money::Division(c.price, 100.0), 200.0)),
                  c.small);
        EXPECT_EQ(FortuneWheelManager::BonusLabel(Money::Multiply(Money::Division(c.price, 100.0), 300.0)),
                  c.large);
    }
    Start();
    // Changed after Start but before the wheel opens, which shows that the captions are not left
    // over from launch.
    gm->currentEarningUpgradePrice() = Money(250.0);
    gui->OnSpinWheelButtonClick();
    EXPECT_EQ(TextAt(kWheel + "/Window/Wheel/Labels/Sector4/Caption"), "500.0") << "written when the wheel opens";
    EXPECT_EQ(TextAt(kWheel + "/Window/Wheel/Labels/Sector1/Caption"), "750.0");
}

// The wheel's button comes after 70 s and every 37.5 s, stays 20 s; a video watched for
// a spin survives closing the wheel.
TEST_F(FortuneWheelTest, TheButtonComesByItsScheduleAndAWatchedVideoWaitsForItsSpin) {
    Start();
    const std::string button = Hud("SpinWheel/SpinWheelButton");
    Play(60.0);
    EXPECT_FALSE(Shown(button));
    Play(9.0);
    EXPECT_TRUE(Shown(button)) << "after 70 s";
    Play(21.0);
    EXPECT_FALSE(Shown(button)) << "gone again after 20 s";
    Play(17.0);
    EXPECT_TRUE(Shown(button)) << "back 37.5 s later";
    ASSERT_TRUE(Click(button));
    EXPECT_FALSE(Shown(button));
    ASSERT_TRUE(Click(kWheel + "/Window/VideoButton"));
    WatchVideo();
    // Closed after the video but before the spin, to show that the paid spin is kept until the
    // wheel opens again.
    ASSERT_TRUE(Click(kWheel + "/Window/CloseButton"));
    EXPECT_FALSE(Shown(kWheel));
    gui->OnSpinWheelButtonClick();
    EXPECT_TRUE(Shown(kWheel + "/Window/PlayButton")) << "the watched video still pays for a spin";
    // Here the real play button starts the turn, which SpinTo goes around by calling Spin itself.
    ASSERT_TRUE(Click(kWheel + "/Window/PlayButton"));
    EXPECT_TRUE(wheel->_isStarted);
}

} // namespace
