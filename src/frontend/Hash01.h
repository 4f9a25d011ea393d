#pragma once

#include <cstdint>

namespace frontend {

// A stable pseudo-random number in [0, 1) from an integer: per-figure walk phases and
// per-particle paths that stay the same from frame to frame.
inline float Hash01(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return static_cast<float>(x & 0xffffffU) / static_cast<float>(0x1000000);
}

} // namespace frontend
