/*
 * Checks when interstitials may be requested, who receives a rewarded video's reward, and what
 * gets counted and reported along the way. Tests drive the fixture's local network by pressing
 * buttons, stepping frames and ending ads, then compare log lines, grants, events and saved
 * preferences. The pacing rules and the reward milestones are table driven, while single tests
 * cover repeated or late rewards, failed loads and playback, and play time. Times are simulated
 * seconds, so waits of a minute or more do not depend on real waiting.
 */
#include "AdsFixture.h"
#include "economy/RoundTripTime.h"

#include <chrono>
#include <functional>
#include <ostream>

namespace {

using SDKBundle::AdType;

// The helpers are public because the table's lambdas and WatchARewardedVideo work on the fixture
// from outside, where its protected members are out of reach.
class AdsIntegrationTest : public AdsFixture {
public:
    // Asks for an interstitial and says what the pacing answered.
    std::string AskForInterstitial() {
        // Old lines are cleared so that a refusal found in the log belongs to this request.
        engine::EngineLog().Clear();
        const int before = ads->InterstitialShows();
        ads->showInterstitial();
        driver.StepFrames(1);
        for (const char* line :
             {"You dont meet server data requirement for interstitial", "int frequency false",
              "Inter after RV pause time false", "Interstitial skipped: another ad is on screen"}) {
            if (engine::EngineLog().Contains(line)) {
                // A refusal must also leave the show count alone, so a message logged next to a
                // real request would fail here.
                EXPECT_EQ(ads->InterstitialShows(), before) << line;
                return line;
            }
        }
        // Without a refusal line the count must have risen by exactly one; anything else comes
        // back as "nothing" and fails the comparison.
        return ads->InterstitialShows() == before + 1 ? "asked" : "nothing";
    }
    void CloseTheAdOnScreen() {
        network->Dismiss();
        driver.StepFrames(1);
    }

    void Run(double seconds) { driver.RunFor(seconds); }
    void SetLevel(int value) { level = value; }
    void PressFirst() {
        first->btnOnClick();
        driver.StepFrames(1);
    }
    void Watch() { WatchToTheEnd(); }
};

// The pacing rules, each from a fresh launch. "asked" is a show request handed to the
// ad network handler (which then shows the interstitial or reports it not ready).
struct PacingCase {
    const char* what;
    // Brings the freshly built game to the moment at which the interstitial is requested.
    std::function<void(AdsIntegrationTest&)> before;
    std::string answer;
};

// GoogleTest finds this overload by argument type and prints the description for a failing case
// instead of raw bytes.
void PrintTo(const PacingCase& c, std::ostream* out) {
    *out << c.what;
}

class InterstitialPacing : public AdsIntegrationTest, public ::testing::WithParamInterface<PacingCase> {};

// Declared ahead of the table because its lambdas call it.
void WatchARewardedVideo(AdsIntegrationTest& t);

// Limits are tested from both sides, as with 59 s and 61 s around the 60 s delay. Each case also
// has to satisfy the other rules, so that its answer comes from the rule it is about.
const PacingCase kPacing[] = {
    {"59 s after the start", [](AdsIntegrationTest& t) { t.Run(59.0); },
     "You dont meet server data requirement for interstitial"},
    {"61 s after the start", [](AdsIntegrationTest& t) { t.Run(61.0); }, "asked"},
    {"61 s but below the first level",
     [](AdsIntegrationTest& t) {
         t.SetLevel(0);
         t.Run(61.0);
     },
     "You dont meet server data requirement for interstitial"},
    {"59 s after the previous request, closed 29 s ago",
     [](AdsIntegrationTest& t) {
         t.Run(61.0);
         EXPECT_EQ(t.AskForInterstitial(), "asked");
         t.Run(30.0);
         // The request is made at 61 s, the close comes at 91 s and the next request at 120 s: 59
         // s after the first request, just short of the 60 s frequency.
         t.CloseTheAdOnScreen(); // measured from the request, not from the close
         t.Run(29.0);
     },
     "int frequency false"},
    {"61 s after the previous request, which was closed",
     [](AdsIntegrationTest& t) {
         t.Run(61.0);
         EXPECT_EQ(t.AskForInterstitial(), "asked");
         t.CloseTheAdOnScreen();
         t.Run(61.0);
     },
     "asked"},
    {"a rewarded video closed 100 s ago",
     [](AdsIntegrationTest& t) {
         t.Run(10.0);
         WatchARewardedVideo(t);
         // This puts the request at about 110 s, well past the 60 s first delay, so the 120 s
         // pause after the video is what refuses it. The next case waits 125 s and gets through.
         t.Run(100.0);
     },
     "Inter after RV pause time false"},
    {"a rewarded video closed 125 s ago",
     [](AdsIntegrationTest& t) {
         t.Run(10.0);
         WatchARewardedVideo(t);
         t.Run(125.0);
     },
     "asked"},
    {"while a rewarded video is on screen",
     [](AdsIntegrationTest& t) {
         t.Run(61.0);
         // The video is deliberately left open. At 61 s the start delay has passed, so the ad on
         // screen is what stands in the way.
         t.PressFirst();
     },
     "Interstitial skipped: another ad is on screen"},
};

TEST_P(InterstitialPacing, AnswersAsTheSettingsSay) {
    Build();
    GetParam().before(*this);
    EXPECT_EQ(AskForInterstitial(), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(Rules, InterstitialPacing, ::testing::ValuesIn(kPacing));

void WatchARewardedVideo(AdsIntegrationTest& t) {
    t.PressFirst();
    t.Watch();
}

// Until the first interstitial of the launch has closed, every level-up asks for one,
// without the frequency check, even when the earlier ones could not be shown.
TEST_F(AdsIntegrationTest, UntilTheFirstInterstitialClosesEveryRequestGoesThrough) {
    SDKBundle::LocalNetworkSettings s;
    // With no fill the network has no interstitial to show, so none can close and end the opening
    // phase.
    s.interstitial.fill = 0.0;
    Build(s);
    driver.RunFor(61.0);
    EXPECT_EQ(AskForInterstitial(), "asked");
    EXPECT_TRUE(engine::EngineLog().Contains("_interstitial ad failed to shown"));
    // This comes straight after the first request, far inside the 60 s frequency, and still goes
    // through. The events below show that requests are reported even when nothing could be shown.
    EXPECT_EQ(AskForInterstitial(), "asked");
    EXPECT_EQ(reporter.events, (std::vector<std::string>{"interstitial level up", "interstitial level up"}));
}

TEST_F(AdsIntegrationTest, TheRewardGoesOnceAndOnlyToTheButtonThatAsked) {
    Build();
    // Gives the local network time to load a video, without which the buttons are not usable.
    driver.RunFor(3.0);
    ASSERT_TRUE(Usable(first) && Usable(second)) << "a video is loaded";
    second->btnOnClick();
    driver.StepFrames(1);
    ASSERT_NE(network->OnScreen(), nullptr);
    first->btnOnClick(); // a second press while the video plays starts nothing
    network->EarnReward();
    driver.StepFrames(1);
    // The first event has already paid the waiting button, so the repeat must change neither the
    // grants nor the saved count.
    ads->RewardedVideoRewardUser(RvUnit()); // the network repeats its "reward earned"
    network->Dismiss();
    driver.StepFrames(1);
    EXPECT_EQ(secondGranted, 1);
    EXPECT_EQ(firstGranted, 0);
    EXPECT_EQ(Preferences::Instance().Rewarded_count(), 1);
    EXPECT_FALSE(Usable(first) || Usable(second)) << "used up until the next one loads";
    driver.RunFor(1.0);
    EXPECT_TRUE(Usable(first) && Usable(second)) << "the close asked for the next video";
}

TEST_F(AdsIntegrationTest, AVideoClosedBeforeItsEndGrantsNothing) {
    Build();
    driver.RunFor(3.0);
    first->btnOnClick();
    driver.StepFrames(1);
    // Closing without EarnReward ends the wait, so the reward event sent afterwards has no button
    // to pay.
    network->Dismiss();
    driver.StepFrames(1);
    ads->RewardedVideoRewardUser(RvUnit()); // a late reward event finds nobody waiting
    EXPECT_EQ(firstGranted, 0);
    EXPECT_EQ(Preferences::Instance().Rewarded_count(), 0);
    EXPECT_TRUE(engine::EngineLog().Contains("_rewarded video closed " + RvUnit()));
}

TEST_F(AdsIntegrationTest, WithNoFillEveryRewardButtonStaysUnavailableAndThePressIsAnswered) {
    SDKBundle::LocalNetworkSettings s;
    s.SetFill(0.0);
    Build(s);
    EXPECT_FALSE(Usable(first) || Usable(second)) << "disabled from the start";
    driver.RunFor(30.0);
    EXPECT_FALSE(Usable(first) || Usable(second));
    EXPECT_TRUE(engine::EngineLog().Contains("_rewarded failed to load " + RvUnit()));
    // Calling the handler directly skips the button's interactable state, so this tests the
    // refusal inside the ad code itself.
    first->btnOnClick(); // as a script could, past the greyed control
    EXPECT_TRUE(engine::EngineLog().Contains("_rewarded video failed to show " + RvUnit()));
    EXPECT_EQ(ads->referenceReward, nullptr) << "no button is left waiting";
    EXPECT_EQ(firstGranted, 0);
}

TEST_F(AdsIntegrationTest, AVideoThatFailsToPlayLeavesTheButtonsHonestUntilTheNextLoads) {
    Build();
    driver.RunFor(3.0);
    first->btnOnClick();
    // Playback fails right after the press, before a frame has been stepped.
    network->FailPlayback();
    driver.StepFrames(1);
    network->FailPlayback(); // nothing on screen any more: no-op
    EXPECT_FALSE(Usable(first)) << "no video to play right now";
    EXPECT_FALSE(ads->AdOnScreen());
    driver.RunFor(1.0);
    EXPECT_TRUE(Usable(first)) << "the failure asked for the next one";
    // A complete second round shows that the failed video left no state behind that blocks or
    // doubles a later reward.
    first->btnOnClick();
    driver.StepFrames(1);
    WatchToTheEnd();
    EXPECT_EQ(firstGranted, 1);
}

struct MilestoneCase {
    // The saved count before the video, so the reward under test is number countBefore + 1.
    int countBefore;
    int hoursSinceLaunch;
    std::vector<std::string> events;
};

void PrintTo(const MilestoneCase& c, std::ostream* out) {
    *out << "reward " << c.countBefore + 1 << ", " << c.hoursSinceLaunch << " h after the launch";
}

class RewardedMilestones : public AdsIntegrationTest, public ::testing::WithParamInterface<MilestoneCase> {};

// A count before of 19 makes the 20th reward and reports it, while 20 makes the 21st and reports
// nothing extra. The 10th and 15th also depend on age: 49 h and 73 h after the launch report, 47 h
// and 71 h do not.
const MilestoneCase kMilestones[] = {
    {19, 1, {"20th"}}, {29, 1, {"30th"}},      {20, 1, {}},  {9, 49, {"10th 48h"}},
    {9, 47, {}},       {14, 73, {"15th 72h"}}, {14, 71, {}},
};

TEST_P(RewardedMilestones, AreReportedAtTheirCountOnly) {
    const MilestoneCase& c = GetParam();
    Preferences::Instance().SetRewarded_count(c.countBefore);
    // The launch is dated back from the world's clock, the one the test moves, and is stored in
    // the round-trip text format. Count and date are set before Build so the integration starts
    // with them in place.
    Preferences::Instance().SetLaunch_date(RoundTripTime::Format(
        RoundTripTime::Now(world.clock()) -
        std::chrono::duration_cast<RoundTripTime::Ticks>(std::chrono::hours(c.hoursSinceLaunch))));
    Build();
    Run(3.0);
    PressFirst();
    Watch();
    std::vector<std::string> expected{"rewarded LevelUp"}; // the button's own report comes first
    expected.insert(expected.end(), c.events.begin(), c.events.end());
    EXPECT_EQ(reporter.events, expected);
    EXPECT_EQ(Preferences::Instance().Rewarded_count(), c.countBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(Counts, RewardedMilestones, ::testing::ValuesIn(kMilestones));

TEST_F(AdsIntegrationTest, PlayTimeIsAddedUpOnFocusLossAndAtEveryReward) {
    Build();
    driver.RunFor(10.0);
    // Losing focus banks the 10 s played so far.
    ads->OnApplicationFocus(false);
    const float afterFocus = Preferences::Instance().Game_life_time();
    EXPECT_NEAR(afterFocus, 10.0f, 0.1f);
    driver.RunFor(5.0);
    ads->OnApplicationFocus(true); // gaining focus adds nothing
    EXPECT_EQ(Preferences::Instance().Game_life_time(), afterFocus);
    // The reward banks the 5 s since the focus loss, making 15 in all. The 0.1 s tolerance leaves
    // room for the single frames stepped along the way.
    first->btnOnClick();
    driver.StepFrames(1);
    WatchToTheEnd();
    EXPECT_NEAR(Preferences::Instance().Game_life_time(), 15.0f, 0.1f);
}

} // namespace
