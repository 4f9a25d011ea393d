/*
 * Checks the text form of a moment, which has a local date and time, seven fractional digits and
 * an offset, and the clock helpers built on the same type. Format() and Parse() are tested apart
 * against fixed texts and then together, with random moments and offsets that must come back to
 * the exact tick. Most tests pass the offset in or use a hand-set clock, so results do not hang on
 * the machine's settings; the one that needs the local zone sets TZ and puts it back.
 */
#include "economy/RoundTripTime.h"

#include "engine/FakeClock.h"
#include "engine/SystemClock.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;
using Moment = RoundTripTime::Moment;
using Ticks = RoundTripTime::Ticks;

// 2026-12-23 08:34:09.1234567 in universal time.
Moment Example() {
    // A tick is a ten-millionth of a second, so 1234567 ticks print as .1234567. The sum is in
    // whole numbers throughout, with no rounding.
    return Moment{sys_days{year{2026} / 12 / 23}.time_since_epoch()} + hours{8} + minutes{34} + seconds{9} +
           Ticks{1234567};
}

// The offset is added to the universal time before printing: 08:34:09 plus 5:30 gives 14:04:09,
// and minus nine hours falls on the evening before, so the date must move too. A whole second
// still prints seven zeros.
TEST(RoundTripTimeTest, FormatsLocalTimeWithSevenDigitsAndTheOffset) {
    EXPECT_EQ(RoundTripTime::Format(Example(), minutes{0}), "2026-12-23T08:34:09.1234567+00:00");
    EXPECT_EQ(RoundTripTime::Format(Example(), hours{5} + minutes{30}), "2026-12-23T14:04:09.1234567+05:30");
    EXPECT_EQ(RoundTripTime::Format(Example(), -hours{9}), "2026-12-22T23:34:09.1234567-09:00");
    const Moment whole = Moment{sys_days{year{2024} / 2 / 29}.time_since_epoch()};
    EXPECT_EQ(RoundTripTime::Format(whole, minutes{0}), "2024-02-29T00:00:00.0000000+00:00");
}

TEST(RoundTripTimeTest, FormatUsesTheLocalOffset) {
    const char* old = std::getenv("TZ");
    // Copied because setenv() may invalidate the text getenv() returned. After that, `old` serves
    // only to tell an unset TZ from an empty one.
    const std::string saved = old != nullptr ? old : "";
    setenv("TZ", "XST-05:30", 1); // five and a half hours east of universal time
    // The C library need not look at a changed TZ until tzset() is called, hence the call here and
    // again after the old value is restored.
    tzset();
    EXPECT_EQ(RoundTripTime::LocalOffset(Example()), hours{5} + minutes{30});
    EXPECT_EQ(RoundTripTime::Format(Example()), "2026-12-23T14:04:09.1234567+05:30");
    if (old != nullptr) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

TEST(RoundTripTimeTest, ParsesOnlyWellFormedRealMoments) {
    struct Case {
        std::string text;
        bool valid;
    };
    // Most bad rows change one thing in a good text. An offset of 14:00 passes and 15:00 does not.
    // The rows with "12-4567" and "+026" keep the field's width but put a sign where a digit
    // belongs, which a check of lengths alone would let through.
    const std::vector<Case> cases = {
        {"2026-12-23T08:34:09.1234567+00:00", true},
        {"2026-12-23T14:04:09.1234567+05:30", true},
        {"2026-12-22T23:34:09.1234567-09:00", true},
        {"2026-12-23T08:34:09.1234567Z", true},
        {"2024-02-29T00:00:00.0000000+00:00", true},
        {"2026-12-23T08:34:09.1234567+14:00", true},
        {"2026-02-30T08:34:09.1234567+00:00", false}, // 30 February
        {"2025-02-29T08:34:09.1234567+00:00", false}, // not a leap year
        {"2026-04-31T08:34:09.1234567+00:00", false},
        {"2026-13-01T08:34:09.1234567+00:00", false},
        {"2026-00-10T08:34:09.1234567+00:00", false},
        {"0000-01-01T00:00:00.0000000+00:00", false},
        {"2026-12-23T24:00:00.0000000+00:00", false},
        {"2026-12-23T08:60:09.1234567+00:00", false},
        {"2026-12-23T08:34:60.1234567+00:00", false},  // no leap seconds
        {"2026-12-23T08:34:09.1234567+00:00 ", false}, // trailing garbage
        {"2026-12-23T08:34:09.1234567+00:00x", false},
        {"2026-12-23T08:34:09.1234567+00:0", false},
        {" 2026-12-23T08:34:09.1234567+00:00", false},
        {"2026-12-23T08:34:09.123456+00:00", false},   // six fractional digits
        {"2026-12-23T08:34:09.12345678+00:00", false}, // eight
        {"2026-12-23T08:34:09+00:00", false},
        {"2026-12-23T08:34:09.1234567", false}, // no offset
        {"2026-12-23t08:34:09.1234567+00:00", false},
        {"2026-12-23 08:34:09.1234567+00:00", false},
        {"2026/12/23T08:34:09.1234567+00:00", false},
        {"2026-12-23T08:34:09.1234567+15:00", false},
        {"2026-12-23T08:34:09.1234567+05:60", false},
        {"2026-12-23T08:34:09.1234567 05:30", false},
        {"2026-12-23T08:34:09.12-4567+00:00", false},
        {"+026-12-23T08:34:09.1234567+00:00", false},
        {"", false},
        {"12/23/2026 08:34:09", false},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto parsed = RoundTripTime::Parse(c.text, error);
        EXPECT_EQ(parsed.has_value(), c.valid) << '"' << c.text << "\" " << error;
        // The error text is part of the result: empty on success, filled on every refusal.
        EXPECT_EQ(error.empty(), c.valid) << c.text;
    }
    std::string error;
    // 14:04:09 less the offset of 5:30 is 08:34:09 universal, so this text and the Z form below
    // name the same moment.
    EXPECT_EQ(RoundTripTime::Parse("2026-12-23T14:04:09.1234567+05:30", error), Example());
    EXPECT_EQ(RoundTripTime::Parse("2026-12-23T08:34:09.1234567Z", error), Example());
    RoundTripTime::Parse("2026-02-30T08:34:09.1234567+00:00", error);
    EXPECT_NE(error.find("\"2026-02-30T08:34:09.1234567+00:00\""), std::string::npos) << error;
    EXPECT_NE(error.find("no such date"), std::string::npos) << error;
}

RC_GTEST_PROP(RoundTripTimeProperty, EveryMomentReadsBackAsWritten, ()) {
    // Years 1900 to 2200 and every offset a zone may have.
    const auto ticks =
        *rc::gen::inRange<std::int64_t>(-2'208'988'800LL * 10'000'000, 7'258'118'400LL * 10'000'000);
    // The upper bound of inRange is exclusive, so the added 1 lets +14:00 itself be drawn.
    const auto offsetMinutes = *rc::gen::inRange(-14 * 60, 14 * 60 + 1);
    const Moment m{Ticks{ticks}};
    const std::string text = RoundTripTime::Format(m, minutes{offsetMinutes});
    // Ten characters of date, the T, eight of time, the point, seven digits and six of offset make
    // 33.
    RC_ASSERT(text.size() == 33u);
    std::string error;
    const auto back = RoundTripTime::Parse(text, error);
    RC_ASSERT(back.has_value());
    // Moments before 1970 have negative counts, so splitting them must round down: tick -1 is
    // 23:59:59.9999999 on 31 December 1969.
    RC_ASSERT(back->time_since_epoch().count() == ticks);
}

TEST(RoundTripTimeTest, NowAndCountdownsReadTheClockTheyAreGiven) {
    // The clock's own duration must be no coarser than a tick, or the last digit of .1234567 would
    // be lost and the equality below would fail.
    engine::FakeClock clock(time_point_cast<system_clock::duration>(Example()));
    EXPECT_EQ(RoundTripTime::Now(clock), Example());
    // With 200 of 300 seconds left, 100 have passed, so the start lies 100 seconds back. Another
    // 50 make 150 elapsed and 150 left.
    const Moment start = RoundTripTime::CountdownStart(clock, seconds{200}, seconds{300});
    EXPECT_EQ(start, Example() - seconds{100});
    clock.Advance(seconds{50});
    EXPECT_EQ(RoundTripTime::CountdownLeft(clock, start, seconds{300}), seconds{150});
    EXPECT_LT(abs(RoundTripTime::Now(engine::SystemClock()) - time_point_cast<Ticks>(system_clock::now())),
              seconds{5});
}

} // namespace
