/*
 * Holds interleaved samples and derives frame count and play time from them.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// PCM sound, 16-bit signed, channels interleaved.
struct PcmSound {
    int channels = 0;
    int sampleRate = 0;
    std::vector<std::int16_t> samples;

    // Six stereo samples make 3 frames; zero channels yields 0 instead of dividing.
    std::size_t Frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    double Seconds() const { return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0.0; }
};

} // namespace engine
