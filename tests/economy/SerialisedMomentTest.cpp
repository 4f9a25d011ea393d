/*
 * Checks the storing of a moment as one signed 64-bit number in decimal text: ticks since year 1
 * in the low 62 bits, a kind mark in the top two. Fixed numbers pin the layout, and random
 * instants check that Format() and Parse() undo each other.
 */
#include "economy/SerialisedMoment.h"

#include <chrono>
#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

namespace {

using namespace std::chrono;
using Moment = SerialisedMoment::Moment;

// 2027-01-02 12:00:00 in universal time: 639344880000000000 ticks since 0001-01-01.
const Moment noon{sys_days{year{2027} / 1 / 2}.time_since_epoch() + hours{12}};

TEST(SerialisedMomentTest, MarksTheUniversalTicksAsLocalTimeInBit63) {
    // Bit 63 weighs -9223372036854775808; adding the 639344880000000000 ticks gives this number.
    EXPECT_EQ(SerialisedMoment::Encode(noon), -8584027156854775808LL);
    EXPECT_EQ(SerialisedMoment::Format(noon), "-8584027156854775808");
    EXPECT_EQ(SerialisedMoment::Parse("-8584027156854775808"), noon);
    // The same instant marked universal (bit 62) reads the same.
    EXPECT_EQ(SerialisedMoment::Decode(5251030898427387904LL), noon);
}

TEST(SerialisedMomentTest, AnInstantBeforeTheFirstTickWrapsAndComesBack) {
    const Moment early = Moment{RoundTripTime::Ticks{-SerialisedMoment::ticksAtUnixEpoch}} - hours{1};
    const std::int64_t number = SerialisedMoment::Encode(early);
    EXPECT_LT(number, 0);
    // The mask drops the two mark bits. One hour is 36,000,000,000 ticks, so tick -36,000,000,000
    // wraps to that far below 2^62.
    EXPECT_EQ(number & ((std::int64_t{1} << 62) - 1), (std::int64_t{1} << 62) - 36'000'000'000);
    EXPECT_EQ(SerialisedMoment::Decode(number), early);
}

TEST(SerialisedMomentTest, TextThatIsNotAStoredMomentReadsAsNone) {
    // The row of nines overflows 64 bits. The last text starts with digits, so a reader stopping
    // at the first other character would take it for 2027.
    for (const char* text : {"", " ", "12a", "-", "1e5", "99999999999999999999", "-8584027156854775808 ",
                             "2027-01-02T12:00:00.0000000+00:00"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(SerialisedMoment::Parse(text).has_value());
    }
    // Ticks beyond 9999-12-31, marked universal.
    EXPECT_FALSE(SerialisedMoment::Decode((std::int64_t{1} << 62) | (SerialisedMoment::maxTicks + 1)).has_value());
}

RC_GTEST_PROP(SerialisedMomentTest, EveryInstantOfTheYearsInUseRoundTrips, ()) {
    // Shifted to count from year 1, the range runs from tick 0 to maxTicks - 1, as the upper bound
    // is exclusive.
    const auto ticks = *rc::gen::inRange<std::int64_t>(-SerialisedMoment::ticksAtUnixEpoch,
                                                         SerialisedMoment::maxTicks - SerialisedMoment::ticksAtUnixEpoch);
    const Moment m{RoundTripTime::Ticks{ticks}};
    RC_ASSERT(SerialisedMoment::Encode(m) < 0);
    RC_ASSERT(SerialisedMoment::Parse(SerialisedMoment::Format(m)) == std::optional<Moment>(m));
}

} // namespace
