#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Decoded pixels, 8 bits per channel, red-green-blue-alpha, rows top first.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

} // namespace engine
