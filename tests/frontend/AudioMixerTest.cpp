/*
 * Checks how clips are mixed into interleaved 16-bit stereo, with no audio device involved. Most
 * tests start voices from constant clips, ask for a number of frames and read the sums straight
 * from the buffer, so time is counted in mixed frames, not by a clock. The last one reads the
 * game's sound files instead and checks their format, length and loudness.
 */
#include "frontend/AudioMixer.h"

#include "engine/AssetService.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace frontend {
namespace {

// Every sample has the same value, so an expected output is plain arithmetic wherever in the clip
// a voice is reading. Zero frames gives an empty clip.
std::shared_ptr<engine::AudioClip> Constant(int rate, int frames, std::int16_t value, int channels = 1) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->sampleRate = rate;
    clip->channels = channels;
    clip->samples.assign(static_cast<std::size_t>(frames * channels), value);
    return clip;
}

TEST(AudioMixerTest, OneShotsEndLoopsRepeatAndVoicesAdd) {
    AudioMixer mixer(1000);
    int shot = mixer.Play(Constant(1000, 100, 1000), 1.0f, false);
    int music = mixer.Play(Constant(1000, 30, 500), 0.5f, true);
    ASSERT_GT(shot, 0);
    // Each frame takes a left and a right sample, hence 2 * 50. The first frame sums both voices:
    // 1000 * 1.0 + 500 * 0.5 = 1250.
    std::vector<std::int16_t> out(2 * 50);
    mixer.Mix(out.data(), 50);
    EXPECT_EQ(out[0], 1250);
    EXPECT_EQ(out[1], 1250) << "mono clips play on both sides";
    mixer.Mix(out.data(), 50);
    mixer.Mix(out.data(), 50);
    EXPECT_FALSE(mixer.IsPlaying(shot)) << "the one-shot ran out after 100 frames";
    EXPECT_TRUE(mixer.IsPlaying(music));
    // Index 98 is the left sample of this block's last frame, frame 149 overall, by which time the
    // 30-frame loop has wrapped four times.
    EXPECT_EQ(out[98], 250) << "the loop still plays";
    mixer.Stop(music);
    // The buffer still holds the last block, so reading 0 shows that Mix overwrites it even with
    // no voice left.
    mixer.Mix(out.data(), 50);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(mixer.Voices(), 0u);
}

TEST(AudioMixerTest, MasterVolumeScalesAndLoudMixesClipInsteadOfWrapping) {
    AudioMixer mixer(1000);
    mixer.Play(Constant(1000, 100, 30000), 1.0f, false);
    mixer.Play(Constant(1000, 100, 30000), 1.0f, false);
    std::vector<std::int16_t> out(2 * 10);
    mixer.Mix(out.data(), 10);
    EXPECT_EQ(out[0], 32767);
    // The limit has to come after the volume: (30000 + 30000) * 0.25 = 15000, while limiting the
    // sum first would give about 8191.
    mixer.SetMasterVolume(0.25f);
    mixer.Mix(out.data(), 10);
    EXPECT_EQ(out[0], 15000);
    mixer.SetMasterVolume(7.0f);
    EXPECT_EQ(mixer.MasterVolume(), 1.0f);
    EXPECT_EQ(mixer.Play(Constant(1000, 0, 0), 1.0f, false), 0) << "an empty clip does not start";
}

TEST(AudioMixerTest, ResamplesToTheOutputRate) {
    AudioMixer mixer(44100);
    int voice = mixer.Play(Constant(22050, 22050, 100), 1.0f, false); // one second
    std::vector<std::int16_t> out(2 * 44100);
    // Each output frame advances half a source frame, so 44099 of them reach 22049.5 of 22050 and
    // the voice is not yet done.
    mixer.Mix(out.data(), 44099);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    mixer.Mix(out.data(), 2);
    EXPECT_FALSE(mixer.IsPlaying(voice)) << "a 22050 Hz second lasts 44100 output frames";
}

TEST(AudioMixerTest, MusicAndEffectsVolumesApplyToPlayingVoicesAtOnce) {
    AudioMixer mixer(1000);
    mixer.Play(Constant(1000, 100, 1000), 1.0f, true, engine::AudioBus::Effects);
    mixer.Play(Constant(1000, 100, 2000), 1.0f, true, engine::AudioBus::Music);
    std::vector<std::int16_t> out(2 * 10);
    mixer.SetBusVolume(engine::AudioBus::Music, 0.25f);
    mixer.Mix(out.data(), 10);
    EXPECT_EQ(out[0], 1500);
    mixer.SetBusVolume(engine::AudioBus::Effects, 0.0f);
    // With effects muted, just the music is left: 2000 * 0.25 = 500.
    mixer.Mix(out.data(), 10);
    EXPECT_EQ(out[0], 500);
}

TEST(AudioMixerTest, GameSoundsAreSmallAudibleClips) {
    auto root = engine::AssetService::FindDefaultRoot();
    ASSERT_FALSE(root.empty());
    for (const char* name : {"coin", "place-brick", "place-wood", "place-glass", "upgrade", "level-up", "panel-open",
                             "panel-close", "bonus", "wheel-tick", "wheel-win", "click", "whoosh", "music"}) {
        auto result = engine::AssetService::ReadFile(name, root / "audio" / (std::string(name) + ".wav"));
        ASSERT_TRUE(result.Ok()) << name << ": " << result.error;
        const engine::PcmSound* clip = result.asset->AsAudio();
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->sampleRate, 22050) << name;
        EXPECT_EQ(clip->channels, 1) << name;
        EXPECT_LT(clip->Seconds(), 8.0) << name;
        int peak = 0;
        for (auto s : clip->samples) {
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        }
        EXPECT_GT(peak, 8000) << name << " is too quiet";
    }
}

} // namespace
} // namespace frontend
