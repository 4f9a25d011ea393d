#pragma once

#include "economy/MoneyPrefix.h"

#include <array>
#include <bit>
#include <cstdint>

// Powers of one thousand for moving a mantissa between prefixes. Taken from a
// table of correctly rounded constants, so a move of many prefixes rounds once
// instead of once per step.
namespace money_scale {

inline constexpr std::array<double, moneyPrefixCount> pow1000{
    1e0,   1e3,   1e6,   1e9,   1e12,  1e15,  1e18,  1e21,  1e24,  1e27,  1e30,  1e33,  1e36,  1e39,  1e42,
    1e45,  1e48,  1e51,  1e54,  1e57,  1e60,  1e63,  1e66,  1e69,  1e72,  1e75,  1e78,  1e81,  1e84,  1e87,
    1e90,  1e93,  1e96,  1e99,  1e102, 1e105, 1e108, 1e111, 1e114, 1e117, 1e120, 1e123, 1e126, 1e129, 1e132,
    1e135, 1e138, 1e141, 1e144, 1e147, 1e150, 1e153, 1e156, 1e159, 1e162, 1e165, 1e168, 1e171, 1e174};

// 1000^-k, for bringing a smaller operand to a larger one's prefix.
inline constexpr std::array<double, moneyPrefixCount> inversePow1000{
    1e0,    1e-3,   1e-6,   1e-9,   1e-12,  1e-15,  1e-18,  1e-21,  1e-24,  1e-27,  1e-30,  1e-33,
    1e-36,  1e-39,  1e-42,  1e-45,  1e-48,  1e-51,  1e-54,  1e-57,  1e-60,  1e-63,  1e-66,  1e-69,
    1e-72,  1e-75,  1e-78,  1e-81,  1e-84,  1e-87,  1e-90,  1e-93,  1e-96,  1e-99,  1e-102, 1e-105,
    1e-108, 1e-111, 1e-114, 1e-117, 1e-120, 1e-123, 1e-126, 1e-129, 1e-132, 1e-135, 1e-138, 1e-141,
    1e-144, 1e-147, 1e-150, 1e-153, 1e-156, 1e-159, 1e-162, 1e-165, 1e-168, 1e-171, 1e-174};


// For a binary exponent e, the largest k (capped at `MAX`) with 1000^k <= 2^e.
inline constexpr std::array<std::uint8_t, 1024> stepsAtExponent = [] {
    std::array<std::uint8_t, 1024> table{};
    double power = 1.0;
    for (int e = 0; e < 1024; ++e) {
        int k = 0;
        while (k + 1 < moneyPrefixCount && pow1000[k + 1] <= power) {
            ++k;
        }
        table[e] = static_cast<std::uint8_t>(k);
        if (e < 1023) {
            power *= 2.0;
        }
    }
    return table;
}();

// How many powers of one thousand fit in x (x finite and at least 1), capped at `MAX`.
inline int StepsIn(double x) {
    const int e = static_cast<int>((std::bit_cast<std::uint64_t>(x) >> 52) & 0x7ff) - 1023;
    int k = stepsAtExponent[e];
    // [2^e, 2^(e+1)) holds at most one power of one thousand.
    if (k + 1 < moneyPrefixCount && x >= pow1000[k + 1]) {
        ++k;
    }
    return k;
}

} // namespace money_scale
