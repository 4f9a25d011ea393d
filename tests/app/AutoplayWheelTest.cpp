/*
 * Plays a whole game without a window, with the simple player switched on and a QA script running
 * beside it. The script presses the wheel's button and the video button, then only waits and
 * checks that no panel is left open. The exit status of the run tells whether the script held, and
 * a count in the engine log tells how often the wheel stopped.
 */
#include "app/HeadlessRunner.h"
#include "app/QaScript.h"
#include "engine/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

// The simple player spins the fortune wheel once a video was watched for it (here by the
// script: the player itself watches none) and collects the prize it paid.
TEST(AutoplayWheelTest, ThePlayerSpinsAPaidWheelAndCollectsThePrize) {
    testsupport::TempDir dir;
    app::HeadlessRunner::Settings settings;
    settings.dataDir = dir.Path();
    settings.autoplay = true;
    std::string error;
    ASSERT_TRUE(app::QaScript::Parse("wait-until GameplayHud/SpinWheel/SpinWheelButton 80\n"
                                     "click GameplayHud/SpinWheel/SpinWheelButton\n"
                                     "wait-until GameplayHud/SpinWheelPanel/Window/VideoButton 10\n"
                                     "click GameplayHud/SpinWheelPanel/Window/VideoButton\n"
                                     "wait 6\n"
                                     "expect openPanel none\n"
                                     "expect-hidden GameplayHud/SpinWheelPanel\n"
                                     "expect-hidden GameplayHud/DiamondRewardPanel\n"
                                     "expect-hidden GameplayHud/TimeRewardPanel\n"
                                     "expect-hidden GameplayHud/BoosterStartedPanel\n",
                                     settings.script, error))
        << error;
    settings.hasScript = true;
    // The log is shared by the whole process, so a line left by an earlier run would otherwise add
    // to the count below.
    engine::EngineLog().Clear();
    app::HeadlessRunner runner(settings);
    std::ostringstream out;
    EXPECT_EQ(runner.Run(out), 0) << out.str();
    EXPECT_EQ(engine::EngineLog().Count("Fortune wheel stopped at"), 1) << "one paid spin, one spin";
}

} // namespace
