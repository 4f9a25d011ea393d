#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one random source of a world; seed it for deterministic runs.
class Random {
public:
    static constexpr std::uint64_t kDefaultSeed = 5489u;

    explicit Random(std::uint64_t seed = kDefaultSeed) : _engine(seed) {}
    void Seed(std::uint64_t seed) { _engine.seed(seed); }

    // Integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // Integer in [min, max].
    int RangeInclusive(int min, int max);
    // Float in [min, max].
    float Range(float min, float max);
    // Float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937_64 _engine;
};

} // namespace engine
