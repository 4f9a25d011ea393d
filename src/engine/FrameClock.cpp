/*
 * Banks elapsed time and pays it out in whole frames: with 0.1 s frames, 0.25 s runs 2 and keeps
 * 0.05.
 */
#include "engine/FrameClock.h"

#include <algorithm>

namespace engine {

int FrameClock::Advance(double wallSeconds) {
    _accumulated += std::max(0.0, wallSeconds);
    int frames = static_cast<int>(_accumulated / _frame);
    if (frames > _maxCatchUp) {
        frames = _maxCatchUp;
        _accumulated = 0.0;
        return frames;
    }
    _accumulated -= frames * _frame;
    return frames;
}

} // namespace engine
