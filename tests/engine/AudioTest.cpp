/*
 * Checks what sound sources report and record when they play, without any real sound output. A
 * play on a source becomes an event that lands in two places: a history kept for tests to inspect,
 * and a pending list that a mixer empties by taking it. Both are bounded by the same limit and
 * hold the newest events. Time passes only when the test driver runs the world.
 */
#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/AudioListener.h"
#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "engine/TestDriver.h"

using namespace engine;

namespace {
// Members are initialised in the order they are declared, so the world must stay first: the
// driver, the object and the audio are all made from it.
struct Speakers {
    World world;
    TestDriver driver{world};
    GameObject& object = world.CreateObject("SoundManager");
    AudioSource& music = object.AddComponent<AudioSource>();
    AudioSource& effects = object.AddComponent<AudioSource>();
    AudioClipRef song = AudioClip::Make("bg", 2.0f);
    AudioClipRef coin = AudioClip::Make("money", 0.3f);
    Audio& audio = Audio::Of(world);
};
} // namespace

TEST(Audio, PlaysAreRecordedForTestsAndHandedToTheMixerOnce) {
    Speakers s;
    s.effects.volume = 0.5f;
    s.effects.PlayOneShot(s.coin, 0.8f);
    s.effects.PlayOneShot(s.coin);
    s.effects.PlayOneShot(nullptr); // an unset clip plays nothing
    EXPECT_EQ(s.audio.PlayCount("money"), 2u);
    ASSERT_EQ(s.audio.History().size(), 2u);
    // The source volume multiplies the volume of the shot: 0.5 * 0.8 = 0.4.
    EXPECT_NEAR(s.audio.History()[0].volume, 0.4f, 1e-6f);
    EXPECT_TRUE(s.audio.History()[0].oneShot);
    EXPECT_EQ(s.audio.History()[0].source.Get(), &s.effects);
    EXPECT_FALSE(s.effects.IsPlaying()) << "one-shots are not the source's clip";

    auto pending = s.audio.TakePending();
    EXPECT_EQ(pending.size(), 2u);
    EXPECT_TRUE(s.audio.TakePending().empty());
    EXPECT_EQ(s.audio.History().size(), 2u) << "taking does not clear the record";
}

TEST(Audio, MainClipPlaysForItsDurationOrLoops) {
    Speakers s;
    s.music.clip = s.song;
    s.music.Play();
    EXPECT_TRUE(s.music.IsPlaying());
    s.driver.RunFor(1.0);
    EXPECT_TRUE(s.music.IsPlaying());
    // The clip lasts 2.0 seconds: after 1.0 it still plays, after 1.0 + 1.1 = 2.1 it has ended.
    s.driver.RunFor(1.1);
    EXPECT_FALSE(s.music.IsPlaying());

    s.music.loop = true;
    s.music.Play();
    s.driver.RunFor(5.0);
    EXPECT_TRUE(s.music.IsPlaying());
    s.music.Stop();
    EXPECT_FALSE(s.music.IsPlaying());
    EXPECT_EQ(s.audio.History().back().kind, AudioEvent::Kind::Stop);
}

TEST(Audio, InactiveSourcesStaySilent) {
    Speakers s;
    s.music.clip = s.song;
    s.music.Play();
    s.object.SetActive(false);
    EXPECT_FALSE(s.music.IsPlaying()) << "deactivation stops it";
    EngineLog().Clear();
    s.effects.PlayOneShot(s.coin);
    s.music.Play();
    EXPECT_EQ(s.audio.PlayCount("money"), 0u);
    // The one play counted is the one from before the deactivation. The refused one leaves a log
    // line and no event.
    EXPECT_EQ(s.audio.PlayCount("bg"), 1u);
    EXPECT_TRUE(EngineLog().Contains("cannot play on an inactive or disabled source"));
}

TEST(Audio, ListenerVolumeIsClampedAndGlobal) {
    Speakers s;
    EXPECT_EQ(AudioListener::Volume(s.world), 1.0f);
    AudioListener::SetVolume(s.world, 0.0f);
    EXPECT_EQ(AudioListener::Volume(s.world), 0.0f);
    // Volumes are clamped to the range 0 to 1, so 7 becomes 1 and -1 becomes 0.
    AudioListener::SetVolume(s.world, 7.0f);
    EXPECT_EQ(s.audio.ListenerVolume(), 1.0f);
    AudioListener::SetVolume(s.world, -1.0f);
    EXPECT_EQ(AudioListener::Volume(s.world), 0.0f);
}

TEST(Audio, ALongRunKeepsTheNewestEventsOldestFirst) {
    Speakers s;
    const std::size_t played = Audio::kHistoryLimit + 10;
    for (std::size_t i = 0; i < played; ++i) {
        s.effects.PlayOneShot(s.coin, i == Audio::kHistoryLimit ? 0.5f : 1.0f);
    }
    ASSERT_EQ(s.audio.History().size(), Audio::kHistoryLimit);
    // With ten plays over the limit, ids 1 to 10 have been dropped and the oldest kept is 11. The
    // quieter shot, played at i == kHistoryLimit, has id kHistoryLimit + 1 and so sits at index
    // kHistoryLimit + 1 - 11, which is kHistoryLimit - 10.
    EXPECT_EQ(s.audio.History()[0].id, played - Audio::kHistoryLimit + 1) << "ids count from 1";
    EXPECT_EQ(s.audio.History().back().id, s.audio.History()[0].id + Audio::kHistoryLimit - 1);
    EXPECT_NEAR(s.audio.History()[Audio::kHistoryLimit - 10].volume, 0.5f, 1e-6f) << "the one played at the limit";
    EXPECT_EQ(s.audio.PlayCount("money"), Audio::kHistoryLimit);
    const auto pending = s.audio.TakePending();
    ASSERT_EQ(pending.size(), Audio::kHistoryLimit) << "nobody mixing: the pending list is bounded too";
    EXPECT_EQ(pending.front().id, s.audio.History()[0].id);
    EXPECT_EQ(pending.back().id, s.audio.History().back().id);
}
