#pragma once

#include "engine/PcmSound.h"
#include "engine/Outcome.hpp"

#include <cstdint>
#include <span>

namespace engine {

// Reads RIFF WAVE files holding uncompressed PCM, 8 or 16 bits, mono or
// stereo. Every chunk length is checked against the bytes actually present.
class WavReader {
public:
    static Outcome<PcmSound> Parse(std::span<const std::uint8_t> bytes);
};

} // namespace engine
