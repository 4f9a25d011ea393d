#pragma once

#include "economy/RoundTripTime.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Moments kept as the decimal text of a signed 64-bit number: the instant in universal
// time as 100-nanosecond ticks since 0001-01-01 00:00:00 in bits 0-61, and bit 63 set to
// mark it as a local time (so the stored number is negative). A tick count below 0 wraps
// by adding 2^62. The offline earnings keep the moments the game and each landmark were
// last seen this way.
class SerialisedMoment {
public:
    using Moment = RoundTripTime::Moment;

    // Ticks from 0001-01-01 to 1970-01-01, and the last tick of 9999-12-31.
    static constexpr std::int64_t ticksAtUnixEpoch = 621'355'968'000'000'000;
    static constexpr std::int64_t maxTicks = 3'155'378'975'999'999'999;

    // The number of an instant, marked local.
    static std::int64_t Encode(Moment moment);
    // The instant a number stands for. Numbers without the local mark are read too: bit 62
    // alone marks universal time, no mark at all local wall-clock ticks (read with the
    // offset in force now). Nothing for unmarked or universal ticks past 9999-12-31.
    static std::optional<Moment> Decode(std::int64_t number);

    static std::string Format(Moment moment) { return std::string(FormatDigits(moment).View()); }

    // The same text in a buffer of its own, for a save that writes it into a stored
    // string's existing storage rather than allocate a temporary one.
    struct Digits {
        char text[24];
        std::size_t size = 0;
        std::string_view View() const { return {text, size}; }
    };
    static Digits FormatDigits(Moment moment) {
        Digits digits;
        digits.size = static_cast<std::size_t>(
            std::to_chars(digits.text, digits.text + sizeof digits.text, Encode(moment)).ptr - digits.text);
        return digits;
    }
    // Nothing for an empty text, one that is not a whole decimal number in range, or an
    // instant out of range.
    static std::optional<Moment> Parse(std::string_view text);
};
