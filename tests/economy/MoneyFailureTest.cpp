/*
 * Pins down how Money answers when an operand is not finite or its prefix lies outside the enum:
 * it returns a fallback value and writes to the engine log. The tests look at the result and,
 * where a message is expected, at the log, which is shared and therefore cleared between cases so
 * that an earlier message cannot satisfy a later check.
 */
#include "MoneyFixture.h"

#include <functional>
#include <limits>
#include <string>

namespace {

using P = MoneyPrefix;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

const char* const normaliseFailure = "Exception occur at updatetoconvention ";

// An amount only a direct write to the fields can make.
Money Raw(double value, int prefix) {
    // Writing the fields skips the normalising done by the constructors, so a NaN or a prefix of
    // -2 survives until the operation under test meets it.
    Money m;
    m.value = value;
    m.moneyPrefix = static_cast<MoneyPrefix>(prefix);
    return m;
}

class MoneyFailures : public MoneyFixture {};

TEST_F(MoneyFailures, NonFiniteMantissaBecomesZero) {
    const struct {
        const char* what;
        // Kept as a function so that the amount is built, and its failure logged, after the loop
        // has cleared the log.
        std::function<Money()> build;
    } cases[] = {
        {"NaN", [] { return Money(nan); }},
        {"infinity at M", [] { return Money(inf, P::M); }},
        {"minus infinity", [] { return Money(-inf); }},
        {"division by zero", [] { return Money::Division(Money(5, P::K), 0.0); }},
        {"zero divided by zero", [] { return Money::Division(Money(), 0.0); }},
        {"overflow", [] { return Money::Multiply(Money(1, P::MAX), Money(1, P::MAX)); }},
        {"float scale by infinity", [] { return Money(2, P::K) * std::numeric_limits<float>::infinity(); }},
        {"prefix out of range", [] { return Money(1, static_cast<MoneyPrefix>(70)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::EngineLog().Clear();
        const Money m = c.build();
        EXPECT_EQ(m.value, 0.0);
        EXPECT_EQ(m.moneyPrefix, P::EMPTY);
        EXPECT_EQ(m.ToString(), "0");
        EXPECT_TRUE(engine::EngineLog().Contains(normaliseFailure));
    }
}

TEST_F(MoneyFailures, UnusableOperandLogsAndFallsBackToTheLeftOperand) {
    // One operand has a bad mantissa under a valid prefix, the other a good mantissa under an
    // invalid prefix, so both kinds of unusable amount are covered.
    const Money bad = Raw(nan, 3);
    const Money badPrefix = Raw(1, -2);
    const Money five(5, P::K);
    const struct {
        const char* what;
        std::function<Money()> run;
        const char* logged;
        double value;
        MoneyPrefix prefix;
    } cases[] = {
        {"Add", [&] { return Money::Add(five, bad); }, "Exception occur at Money add 153 line ", 5, P::K},
        {"+", [&] { return five + badPrefix; }, "Exception occur at Money operator+ 140 line  ", 5, P::K},
        {"Multiply by money", [&] { return Money::Multiply(five, bad); },
         "Exception occur at Money multiply 166 line ", 5, P::K},
        {"Multiply by double", [&] { return Money::Multiply(bad, 2.0); },
         "Exception occur at Money multiply 179 line ", 0, P::EMPTY},
        {"Division", [&] { return Money::Division(badPrefix, 2.0); },
         "Exception occur at Money division 193 line ", 0, P::EMPTY},
        {"-",
         [&] {
             // operator- writes to its left operand, so this row needs a variable of its own.
             // Nothing is subtracted, yet 4500 at prefix 1 (K) comes back as 4.5M: the fallback is
             // the left operand after normalising.
             Money balance = Raw(4500, 1);
             return balance - bad;
         },
         "exception occur at money operator-  255 line ", 4.5, P::M},
        // The left operand normalised: a bad left operand becomes 0.
        {"Add, bad left", [&] { return Money::Add(bad, five); }, "Exception occur at Money add 153 line ", 0,
         P::EMPTY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::EngineLog().Clear();
        const Money m = c.run();
        EXPECT_DOUBLE_EQ(m.value, c.value);
        EXPECT_EQ(m.moneyPrefix, c.prefix);
        EXPECT_TRUE(engine::EngineLog().Contains(c.logged));
    }
}

TEST_F(MoneyFailures, ChecksFallBackAsDocumented) {
    // The two checks fall back to different answers: CanMinus gives true for this infinite amount,
    // Greater gives false for a NaN, and each logs its own line.
    const Money bad = Raw(inf, 2);
    EXPECT_TRUE(Money::CanMinus(bad, Money(5)));
    EXPECT_TRUE(engine::EngineLog().Contains("Exception occur at CanMinus line 296 "));

    engine::EngineLog().Clear();
    EXPECT_FALSE(Money::Greater(Raw(nan, 0), Money(5)));
    EXPECT_TRUE(engine::EngineLog().Contains("Exception occur at purge m 227 line  "));
    EXPECT_EQ(Raw(nan, 0).ToInt(), 0);
    // ToString shows the NaN as zero but keeps the stored prefix: 4 is T, hence 0.0T and not a
    // bare 0.
    EXPECT_EQ(Raw(nan, 4).ToString(), "0.0T");
}

TEST_F(MoneyFailures, SavedNonFiniteAmountIsNotWritten) {
    // JSON has no NaN, so the amount is written as zero, and the prefix 5 is dropped along with
    // the value.
    EXPECT_EQ(Raw(nan, 5).ToJson(), R"({"value":0.0,"moneyPrefix":0})");
    EXPECT_TRUE(engine::EngineLog().Contains(normaliseFailure));
}

} // namespace
