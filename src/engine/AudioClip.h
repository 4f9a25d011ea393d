#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound as the game refers to it: by name (the mixer finds the samples by
// it) and, once decoded from a WAV file, with its 16-bit PCM samples,
// channels interleaved.
struct AudioClip {
    std::string name;
    float duration = 0.0f; // seconds, for clips known by name only
    int channels = 0;
    int sampleRate = 0;
    std::vector<std::int16_t> samples;

    std::size_t Frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    // The decoded length when there are samples, otherwise `duration`.
    double Seconds() const {
        return sampleRate > 0 && !samples.empty() ? static_cast<double>(Frames()) / sampleRate
                                                  : static_cast<double>(duration);
    }

    static std::shared_ptr<const AudioClip> Make(std::string name, float duration) {
        auto clip = std::make_shared<AudioClip>();
        clip->name = std::move(name);
        clip->duration = duration;
        return clip;
    }
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

// Which volume control a sound answers to: players set music and effects apart.
enum class AudioBus { Effects, Music };

} // namespace engine
