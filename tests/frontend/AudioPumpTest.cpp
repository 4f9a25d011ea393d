/*
 * Runs sources and the listener in a world through the pump into an opened output, and judges the
 * result by the number of active voices. Requests made on a source are checked after the next
 * Frame, which steps the world and then pumps it.
 */
#include "frontend/AudioPump.h"

#include "engine/Audio.h"
#include "engine/AudioListener.h"
#include "engine/AudioSource.h"
#include "engine/World.h"
#include "frontend/AudioOutput.h"

#include <SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>

namespace frontend {
namespace {

// SDL's silent "dummy" driver runs the real device path without a sound card.
class AudioPumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This must come before Open, since SDL picks its driver when audio starts; the 1 replaces
        // a value already set.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!out.Open()) {
            GTEST_SKIP() << "no audio driver at all: " << SDL_GetError();
        }
    }
    void Frame() {
        world.Step(1.0f / 60.0f);
        pump.Pump(world, out);
    }

    // Members are destroyed in reverse order, so the pump goes before the output and the world it
    // was used with.
    engine::World world;
    AudioOutput out;
    AudioPump pump;
};

TEST_F(AudioPumpTest, SourcesPlayByNameStopAndFollowTheListenerVolume) {
    auto& object = world.CreateObject("Sounds");
    auto& source = object.AddComponent<engine::AudioSource>();
    Frame();
    source.PlayOneShot(engine::AudioClip::Make("coin", 0.35f));
    source.PlayOneShot(engine::AudioClip::Make("place-brick", 0.2f));
    source.clip = engine::AudioClip::Make("music", 6.0f);
    source.loop = true;
    source.Play();
    engine::AudioListener::SetVolume(world, 0.4f);
    Frame();
    EXPECT_EQ(out.ActiveVoices(), 3u);
    EXPECT_FLOAT_EQ(out.MasterVolume(), 0.4f);

    source.Play(); // restarting the main clip replaces it
    Frame();
    // Still the two one-shots and one main voice; a count of 4 would mean the old main voice kept
    // playing beside the new one.
    EXPECT_EQ(out.ActiveVoices(), 3u);

    source.Stop();
    Frame();
    EXPECT_EQ(out.ActiveVoices(), 0u) << "Stop silences the one-shots too";

    source.PlayOneShot(engine::AudioClip::Make("no-such-sound", 1.0f));
    Frame();
    EXPECT_EQ(out.ActiveVoices(), 0u) << "a missing sound plays nothing";

    source.Play();
    Frame();
    EXPECT_EQ(out.ActiveVoices(), 1u);
    world.Destroy(object);
    Frame();
    Frame();
    EXPECT_EQ(out.ActiveVoices(), 0u) << "a destroyed source falls silent";
}

} // namespace
} // namespace frontend
