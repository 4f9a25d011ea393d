/*
 * Turns a list of playing voices into interleaved 16-bit stereo. Play appends a voice, and Mix
 * moves its read position through the clip, resampling to the output rate on the way, so progress
 * follows the frames mixed and not a clock. The voices add up in a float buffer that is scaled and
 * clamped at the end. Nothing here locks, so callers on several threads must take turns.
 */
#include "frontend/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace frontend {

int AudioMixer::Play(std::shared_ptr<const engine::AudioClip> clip, float volume, bool loop, engine::AudioBus bus) {
    // An empty clip would also break the loop wrap in Mix, which takes a remainder by the length.
    if (clip == nullptr || clip->Frames() == 0 || clip->sampleRate <= 0 || clip->channels <= 0) {
        return 0;
    }
    int id = _nextId++;
    ++_starts[clip->name];
    _voices.push_back({id, std::move(clip), std::clamp(volume, 0.0f, 1.0f), loop, bus, 0.0});
    return id;
}

void AudioMixer::SetBusVolume(engine::AudioBus bus, float volume) {
    _bus[static_cast<int>(bus)] = std::clamp(volume, 0.0f, 1.0f);
}

std::size_t AudioMixer::Starts(const std::string& clipName) const {
    auto it = _starts.find(clipName);
    return it == _starts.end() ? 0 : it->second;
}

void AudioMixer::Stop(int voice) {
    std::erase_if(_voices, [voice](const Voice& v) { return v.id == voice; });
}

bool AudioMixer::IsPlaying(int voice) const {
    return std::any_of(_voices.begin(), _voices.end(), [voice](const Voice& v) { return v.id == voice; });
}

void AudioMixer::SetMasterVolume(float volume) {
    _master = std::clamp(volume, 0.0f, 1.0f);
}

void AudioMixer::Mix(std::int16_t* out, int frames) {
    auto n = static_cast<std::size_t>(std::max(0, frames));
    _accumulator.assign(n * 2, 0.0f);
    for (Voice& v : _voices) {
        const engine::AudioClip& clip = *v.clip;
        const std::size_t length = clip.Frames();
        // Clip frames per output frame: a 22050 Hz clip mixed at 44100 moves on by 0.5.
        const double step = static_cast<double>(clip.sampleRate) / static_cast<double>(_rate);
        const auto channels = static_cast<std::size_t>(clip.channels);
        const float gain = v.volume * _bus[static_cast<int>(v.bus)];
        for (std::size_t i = 0; i < n; ++i) {
            if (v.position >= static_cast<double>(length)) {
                if (!v.loop) {
                    break;
                }
                // Keeps the overshoot: with 100 frames, 100.5 goes on at 0.5, so the loop holds
                // its period.
                v.position = std::fmod(v.position, static_cast<double>(length));
            }
            // Linear interpolation between neighbouring frames (clips are often 22050 Hz).
            auto f0 = static_cast<std::size_t>(v.position);
            // A loop blends its last frame into its first; a one-shot holds its last.
            std::size_t f1 = f0 + 1 < length ? f0 + 1 : (v.loop ? 0 : f0);
            auto t = static_cast<float>(v.position - static_cast<double>(f0));
            for (std::size_t c = 0; c < 2; ++c) {
                std::size_t ch = channels == 1 ? 0 : std::min(c, channels - 1);
                float a = clip.samples[f0 * channels + ch];
                float b = clip.samples[f1 * channels + ch];
                _accumulator[i * 2 + c] += (a + (b - a) * t) * gain;
            }
            v.position += step;
        }
    }
    std::erase_if(_voices, [](const Voice& v) {
        return !v.loop && v.position >= static_cast<double>(v.clip->Frames());
    });
    for (std::size_t i = 0; i < n * 2; ++i) {
        float s = _accumulator[i] * _master;
        // Casting an out-of-range float is undefined, so a sum of 40000 is first cut to 32767.
        out[i] = static_cast<std::int16_t>(std::clamp(s, -32768.0f, 32767.0f));
    }
}

} // namespace frontend
