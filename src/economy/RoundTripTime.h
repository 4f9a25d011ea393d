#pragma once

#include "engine/Clock.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Moments as the round-trip text "O": the local date and time with seven fractional
// digits and the local offset from universal time, as in 2026-12-23T08:34:09.1234567+01:00.
// The wall clock is always handed in (the world's), so that a run or a test decides
// what "now" is.
class RoundTripTime {
public:
    // 100-nanosecond ticks, the resolution of the text.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // An instant, counted in universal time; the offset only matters for the text.
    using Moment = std::chrono::time_point<std::chrono::system_clock, Ticks>;
    // The clock that runs since the device booted: moving the wall clock does not move it.
    struct BootReading {
        std::string bootId;
        Ticks sinceBoot{};
    };
    using BootClock = std::function<BootReading()>;

    static Moment Now(const engine::Clock& clock);
    static BootReading BootNow();
    // The device's own boot clock, whatever SetBootClock set.
    static BootReading SystemBootNow();
    // Replaces the boot clock; an empty function puts the real one back.
    static void SetBootClock(BootClock clock);

    // The text of a moment at the local offset in force at that moment.
    static std::string Format(Moment moment);
    static std::string Format(Moment moment, std::chrono::minutes offset);
    // Local time minus universal time at a moment, in whole minutes.
    static std::chrono::minutes LocalOffset(Moment moment);

    // Reads the text exactly: every digit and separator in its place, a date that
    // exists, a time of day below 24:00, an offset of ±hh:mm up to 14 hours (or "Z"
    // for universal time) and nothing after it. On failure returns nothing and says
    // why in `error`.
    static std::optional<Moment> Parse(std::string_view text, std::string& error);

    // A countdown of `fullLength` is stored as the moment it would have started to
    // have `timeLeft` now; reading it back gives the time left now. The time left
    // stays within [0, full length], so a clock moved back never gives more.
    static Moment CountdownStart(const engine::Clock& clock, Ticks timeLeft, Ticks fullLength) {
        return Now(clock) + (timeLeft - fullLength);
    }
    static Ticks CountdownLeft(const engine::Clock& clock, Moment start, Ticks fullLength);

    // Saved beside the start moment: the time left and the boot clock at the save. Read back
    // with it, the time left is, on the same boot, what was left less the boot clock's time
    // since (the wall clock moved back gives nothing, put right again takes nothing); after a
    // reboot, the lesser of what the wall clock says and what was left. So a countdown never
    // grows when the clock goes back, and is not lost when it is put right.
    static std::string CountdownCheckpoint(Ticks timeLeft);
    static Ticks CountdownLeft(const engine::Clock& clock, Moment start, Ticks fullLength,
                               std::string_view checkpoint);
};
