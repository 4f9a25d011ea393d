/*
 * Checks the JSON form in which money amounts are stored. Writing is compared with fixed text and
 * with the JSON library's own output, reading with the exact bits that were written. Text that
 * cannot be read must give the caller's fallback amount and a log entry, while good text must
 * leave the log empty.
 */
#include "MoneyFixture.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using P = MoneyPrefix;

class MoneyJson : public MoneyFixture {};

TEST_F(MoneyJson, WritesValueThenPrefix) {
    EXPECT_EQ(Money(1.5, P::K).ToJson(), R"({"value":1.5,"moneyPrefix":1})");
    EXPECT_EQ(Money().ToJson(), R"({"value":0.0,"moneyPrefix":0})");
    EXPECT_EQ(Money(3, P::MAX).ToJson(), R"({"value":3.0,"moneyPrefix":58})");
}

// The stored text is the JSON library's dump of the same object, byte for byte, so
// that saves written before and after read the same; WriteJson reuses its buffer.
TEST_F(MoneyJson, WritesWhatTheJsonLibraryDumps) {
    const double values[] = {0.0,  -0.0, 1.0,     1.5,     0.1, 1.0 / 3.0, 999.999, 1e15, 1e16, 1e17, 1e21,
                             1e-5, 1e-7, DBL_MIN, DBL_MAX, std::nextafter(0.0, 1.0), -2.5e-7, 6.02214076e23,
                             123456789.12345678, 4.9995};
    // Starts longer than the results, so leftover characters would show if WriteJson did not
    // replace the whole content.
    std::string reused = "left over from an earlier amount, longer than any written";
    for (double value : values) {
        for (P prefix : {P::EMPTY, P::K, P::zz, P::MAX}) {
            Money m;
            // The fields are set directly, so nothing a constructor may do to an amount can alter
            // the value under test.
            m.value = value;
            m.moneyPrefix = prefix;
            // The ordered type keeps insertion order; the plain one sorts its keys and would put
            // moneyPrefix first.
            nlohmann::ordered_json json;
            json["value"] = value;
            json["moneyPrefix"] = static_cast<int>(prefix);
            EXPECT_EQ(m.ToJson(), json.dump());
            m.WriteJson(reused);
            EXPECT_EQ(reused, json.dump());
        }
    }
}

TEST_F(MoneyJson, AwkwardMantissasReadBackBitForBit) {
    const double values[] = {0.1,
                             1.0 / 3.0,
                             999.999,
                             4.9995,
                             std::nextafter(1000.0, 0.0),
                             std::nextafter(1.0, 2.0),
                             123456789.12345678,
                             DBL_MIN,
                             std::nextafter(0.0, 1.0), // smallest subnormal
                             DBL_MAX,
                             -0.0,
                             -2.5e-7,
                             6.02214076e23};
    const P prefixes[] = {P::EMPTY, P::K, P::zz, P::zzz, P::MAX};
    for (double value : values) {
        for (P prefix : prefixes) {
            Money m;
            m.value = value;
            m.moneyPrefix = prefix;
            const std::string json = m.ToJson();
            SCOPED_TRACE(json);
            // The fallback of 42 is not among the values, so a read that quietly failed would not
            // match.
            const Money back = Money::FromJson(json, Money(42));
            // Bits are compared because -0.0 == 0.0 is true for doubles, which would hide a lost
            // sign.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(back.value), std::bit_cast<std::uint64_t>(value));
            EXPECT_EQ(back.moneyPrefix, prefix);
        }
    }
    EXPECT_EQ(engine::EngineLog().Entries().size(), 0u);
}

TEST_F(MoneyJson, ReadsAsWrittenWithoutNormalising) {
    const Money m = Money::FromJson(R"({"value":4500,"moneyPrefix":1})", Money());
    // 4500 with prefix 1 stays as it is and does not become 4.5 with prefix 2.
    EXPECT_EQ(m.value, 4500.0);
    EXPECT_EQ(m.moneyPrefix, P::K);
    // Member order and extra members do not matter.
    const Money n = Money::FromJson(R"( {"moneyPrefix":6, "note":"x", "value":2.5} )", Money());
    EXPECT_EQ(n.value, 2.5);
    EXPECT_EQ(n.moneyPrefix, P::aa);
}

TEST_F(MoneyJson, UnreadableAmountGivesTheFreshStartValue) {
    // Covers text that is no complete JSON object, missing members, wrong types and numbers out of
    // range. 59 is one past MAX, which is 58, and 18446744073709551615 would turn into -1 if cut
    // down to a signed integer.
    const char* const stored[] = {
        "",
        "not json",
        R"({"value":1.5,"moneyPrefix":1)",
        "[1.5, 1]",
        "1.5",
        R"({"moneyPrefix":1})",
        R"({"value":1.5})",
        R"({"value":"1.5","moneyPrefix":1})",
        R"({"value":null,"moneyPrefix":1})",
        R"({"value":1e999,"moneyPrefix":3})", // beyond the double range
        R"({"value":1.5,"moneyPrefix":59})",
        R"({"value":1.5,"moneyPrefix":-1})",
        R"({"value":1.5,"moneyPrefix":1.0})",
        R"({"value":1.5,"moneyPrefix":"K"})",
        R"({"value":1.5,"moneyPrefix":18446744073709551615})",
    };
    const Money freshStart(25, P::K);
    for (const char* text : stored) {
        SCOPED_TRACE(text);
        // Cleared for each text, so the message found below belongs to this one.
        engine::EngineLog().Clear();
        const Money m = Money::FromJson(text, freshStart);
        EXPECT_EQ(m.value, 25.0);
        EXPECT_EQ(m.moneyPrefix, P::K);
        EXPECT_TRUE(engine::EngineLog().Contains("Stored money amount is unreadable"));
    }
}

} // namespace
