/*
 * Packs an instant into one signed 64-bit number and unpacks it again. Encode and Decode shift by
 * the same epoch constant and share the masks above them, so a change to one needs the other.
 * Parse only checks the text and leaves the meaning of the number to Decode.
 */
#include "economy/SerialisedMoment.h"

#include <charconv>

namespace {
constexpr std::uint64_t localMark = std::uint64_t{1} << 63;
constexpr std::uint64_t universalMark = std::uint64_t{1} << 62;
constexpr std::int64_t ticksMask = (std::int64_t{1} << 62) - 1;
constexpr std::int64_t wrap = std::int64_t{1} << 62;

SerialisedMoment::Moment FromTicks(std::int64_t ticks) {
    return SerialisedMoment::Moment{RoundTripTime::Ticks{ticks - SerialisedMoment::ticksAtUnixEpoch}};
}
} // namespace

std::int64_t SerialisedMoment::Encode(Moment moment) {
    std::int64_t ticks = moment.time_since_epoch().count() + ticksAtUnixEpoch;
    // One tick before the year 1 is -1 and is kept as 2^62 - 1; Decode finds that above maxTicks
    // and subtracts 2^62 again.
    if (ticks < 0) {
        ticks += wrap;
    }
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(ticks) & static_cast<std::uint64_t>(ticksMask)) |
                                     localMark);
}

std::optional<SerialisedMoment::Moment> SerialisedMoment::Decode(std::int64_t number) {
    const auto bits = static_cast<std::uint64_t>(number);
    std::int64_t ticks = number & ticksMask;
    if ((bits & localMark) != 0) {
        if (ticks > maxTicks) {
            ticks -= wrap; // an instant just after 0001-01-01 local, before it in universal time
        }
        return FromTicks(ticks);
    }
    if (ticks > maxTicks) {
        return std::nullopt;
    }
    if ((bits & universalMark) != 0) {
        return FromTicks(ticks);
    }
    // Unmarked: local wall-clock ticks.
    const Moment wall = FromTicks(ticks);
    return wall - RoundTripTime::LocalOffset(wall);
}

std::optional<SerialisedMoment::Moment> SerialisedMoment::Parse(std::string_view text) {
    std::int64_t number = 0;
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, number);
    // "12x" yields 12 but stops at the x, so the end position is checked too.
    if (text.empty() || ec != std::errc() || at != end) {
        return std::nullopt;
    }
    return Decode(number);
}
