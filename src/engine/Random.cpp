/*
 * Draws bounded random numbers from the shared _engine; an empty or reversed range returns min
 * without a draw, as the standard distributions need ordered bounds.
 */
#include "engine/Random.h"

namespace engine {

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    // Both distribution bounds are inclusive: Range(0, 3) yields 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(_engine);
}

int Random::RangeInclusive(int min, int max) {
    if (max <= min) {
        return min;
    }
    return std::uniform_int_distribution<int>(min, max)(_engine);
}

float Random::Range(float min, float max) {
    if (max <= min) {
        return min;
    }
    return std::uniform_real_distribution<float>(min, max)(_engine);
}

} // namespace engine
