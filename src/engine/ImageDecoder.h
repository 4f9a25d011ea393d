#pragma once

#include "engine/PixelImage.h"
#include "engine/Outcome.hpp"

#include <cstdint>
#include <span>

namespace engine {

// Decodes PNG, JPEG, BMP, TGA or GIF (first frame) bytes into RGBA8. Images
// from the network are untrusted: sizes beyond `maxSide` pixels on either side
// are refused before any pixel memory is taken.
class ImageDecoder {
public:
    static constexpr int maxSide = 8192;

    static Outcome<PixelImage> Decode(std::span<const std::uint8_t> bytes);
};

} // namespace engine
