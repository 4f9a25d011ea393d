/*
 * Drives a VideoPlayer component frame by frame through a TestDriver and records what its two
 * callbacks report. The tests pin the timing of preparation: the outcome, good or bad, arrives
 * with a later frame step and not inside the call, and stopping or destroying the player in
 * between voids it. Audio track settings are checked on a player that has no url at all, so they
 * do not depend on a prepared video.
 */
#include <fstream>
#include <gtest/gtest.h>

#include "engine/AudioSource.h"
#include "engine/TestDriver.h"
#include "engine/VideoPlayer.h"
#include "support/TempDir.h"

using namespace engine;

namespace {
// Member order matters: driver, object and player all refer to world, so it has to be built first
// and destroyed last. The callbacks capture this, so a Screen must stay where it was constructed.
struct Screen {
    World world;
    TestDriver driver{world};
    GameObject& object = world.CreateObject("Video");
    VideoPlayer& player = object.AddComponent<VideoPlayer>();
    int prepared = 0;
    std::vector<std::string> errors;

    Screen() {
        player.prepareCompleted = [this](VideoPlayer&) { ++prepared; };
        player.errorReceived = [this](VideoPlayer&, const std::string& e) { errors.push_back(e); };
    }
};
} // namespace

TEST(VideoPlayer, MissingFileNeverPrepares) {
    testsupport::TempDir dir;
    Screen s;
    s.player.url = (dir / "missing.mp4").string();
    s.player.Play();
    // Play on an unprepared player starts the preparation itself; no separate Prepare call is
    // needed.
    EXPECT_TRUE(s.player.IsPreparing());
    s.driver.StepFrames(3);
    EXPECT_FALSE(s.player.IsPrepared());
    EXPECT_FALSE(s.player.IsPlaying());
    EXPECT_EQ(s.prepared, 0);
    ASSERT_EQ(s.errors.size(), 1u);
    EXPECT_NE(s.errors[0].find("missing.mp4"), std::string::npos);

    s.player.url = dir.Path().string(); // a folder is not a video either
    s.player.Prepare();
    s.driver.StepFrames(1);
    EXPECT_FALSE(s.player.IsPrepared());
    // The list still holds the error from the missing file, so one new failure makes two.
    EXPECT_EQ(s.errors.size(), 2u);
}

TEST(VideoPlayer, ReadableFilePreparesNextFrameThenPlays) {
    testsupport::TempDir dir;
    { std::ofstream(dir / "promo.mp4") << "not really a video"; }
    Screen s;
    s.player.url = (dir / "promo.mp4").string();
    s.player.Prepare();
    EXPECT_EQ(s.prepared, 0) << "never inside the call";
    EXPECT_FALSE(s.player.IsPrepared());
    s.driver.StepFrames(1);
    EXPECT_EQ(s.prepared, 1);
    EXPECT_TRUE(s.player.IsPrepared());
    EXPECT_FALSE(s.player.IsPlaying());
    s.player.Play();
    EXPECT_TRUE(s.player.IsPlaying());
    s.driver.RunFor(0.5);
    EXPECT_NEAR(s.player.PlaybackTime(), 0.5, 0.02);
    EXPECT_TRUE(s.errors.empty());

    // Stopped while preparing: the late answer is void.
    s.player.Stop();
    s.player.Prepare();
    s.player.Stop();
    s.driver.StepFrames(1);
    // The count stays at 1 from the first Prepare; a late second answer would make it 2.
    EXPECT_EQ(s.prepared, 1);
    EXPECT_FALSE(s.player.IsPrepared());
}

TEST(VideoPlayer, AudioTracksAreMutedAndRoutedPerTrack) {
    Screen s;
    auto& source = s.object.AddComponent<AudioSource>();
    EXPECT_TRUE(s.player.IsAudioTrackEnabled(0));
    s.player.EnableAudioTrack(0, false);
    EXPECT_FALSE(s.player.IsAudioTrackEnabled(0));
    s.player.SetDirectAudioMute(0, true);
    EXPECT_TRUE(s.player.GetDirectAudioMute(0));
    EXPECT_FALSE(s.player.GetDirectAudioMute(1));
    s.player.SetDirectAudioMute(0, false);
    EXPECT_FALSE(s.player.GetDirectAudioMute(0));
    s.player.SetDirectAudioMute(9, true); // no such track: ignored
    EXPECT_FALSE(s.player.GetDirectAudioMute(9));
    s.player.SetTargetAudioSource(0, &source);
    EXPECT_EQ(s.player.GetTargetAudioSource(0), &source);
    // The player has to notice that its target is gone. After the step, source is a dangling
    // reference and must not be used.
    s.world.Destroy(source);
    s.driver.StepFrames(1);
    EXPECT_EQ(s.player.GetTargetAudioSource(0), nullptr);
}

TEST(VideoPlayer, DestroyedWhilePreparingIsHarmless) {
    testsupport::TempDir dir;
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Prepare looks at it.
    std::ofstream(dir / "a.mp4") << "x";
    Screen s;
    s.player.url = (dir / "a.mp4").string();
    s.player.Prepare();
    // From here s.object and s.player dangle, so the rest touches just the driver and the counter.
    s.world.DestroyImmediate(s.object);
    s.driver.StepFrames(2);
    EXPECT_EQ(s.prepared, 0);
}
