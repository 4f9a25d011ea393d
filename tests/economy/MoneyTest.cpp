/*
 * Fixes the ordinary behaviour of Money: how an amount is normalised into a mantissa and a prefix,
 * how it is shown, and how arithmetic, comparison and conversion to int treat it. One large table
 * covers building, showing and arithmetic, checking the stored value, the prefix and the text of
 * each row together. Rounding belongs to the text alone and leaves the stored value as it is.
 * operator- changes its left operand and returns it, so tests that subtract work on a named
 * balance or on a copy.
 */
#include "MoneyFixture.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace {

using P = MoneyPrefix;

// One row of the large table. value and prefix are what must be stored and shown is what ToString
// must give; they can differ, as 999.999K is shown as 1000.0K.
struct Case {
    const char* what;
    std::function<Money()> build;
    double value;
    MoneyPrefix prefix;
    std::string shown;
};

// Taking a by value gives operator- a copy it may change, so rows can pass temporaries. Returning
// by value copies the result out before that local is gone.
Money Minus(Money a, const Money& b) {
    return a - b;
}

class MoneyAmounts : public MoneyFixture {};

TEST_F(MoneyAmounts, BuildNormaliseAndShow) {
    // Normalising steps by thousands both ways: 4500K becomes 4.5M, and 0.0006M drops two prefixes
    // to 600. Negative amounts stay at the prefix given, so -1.5e20 remains at EMPTY. The text
    // rounds half away from zero, to one decimal under a prefix and to a whole number at EMPTY:
    // 2.25K shows 2.3K and 2.5 shows 3. The double nearest 1.15 is slightly below it, yet it must
    // show 1.2K.
    const Case cases[] = {
        {"default", [] { return Money(); }, 0, P::EMPTY, "0"},
        {"20", [] { return Money(20); }, 20, P::EMPTY, "20"},
        {"500", [] { return Money(500); }, 500, P::EMPTY, "500"},
        {"1500", [] { return Money(1500); }, 1.5, P::K, "1.5K"},
        {"2.5M", [] { return Money(2.5, P::M); }, 2.5, P::M, "2.5M"},
        {"4500K", [] { return Money(4500, P::K); }, 4.5, P::M, "4.5M"},
        {"1e8", [] { return Money(1e8); }, 100, P::M, "100.0M"},
        {"999999 rounds up on screen only", [] { return Money(999999); }, 999.999, P::K, "1000.0K"},
        {"0.4", [] { return Money(0.4); }, 0.4, P::EMPTY, "0"},
        {"1000", [] { return Money(1000); }, 1, P::K, "1.0K"},
        {"999.9 stays", [] { return Money(999.9); }, 999.9, P::EMPTY, "1000"},
        {"1e15", [] { return Money(1e15); }, 1, P::Q, "1.0Q"},
        {"0.5 has no lower prefix", [] { return Money(0.5); }, 0.5, P::EMPTY, "1"},
        {"0.25M", [] { return Money(0.25, P::M); }, 250, P::K, "250.0K"},
        {"0.0006K goes two down", [] { return Money(0.0006, P::M); }, 600, P::EMPTY, "600"},
        {"negative stays", [] { return Money(-3.0, P::K); }, -3, P::K, "-3.0K"},
        {"negative below 1 stays", [] { return Money(-0.5, P::K); }, -0.5, P::K, "-0.5K"},
        {"negative at EMPTY", [] { return Money(-1.5e20); }, -1.5e20, P::EMPTY, "-150000000000000000000"},
        {"aa", [] { return Money(7, P::aa); }, 7, P::aa, "7.0aa"},
        {"250.3aa", [] { return Money(250.3e18); }, 250.3, P::aa, "250.3aa"},
        {"zz", [] { return Money(1, P::zz); }, 1, P::zz, "1.0zz"},
        {"zzz", [] { return Money(3, P::zzz); }, 3, P::zzz, "3.0zzz"},
        {"MAX", [] { return Money(2.5, P::MAX); }, 2.5, P::MAX, "2.5MAX"},
        {"1500zzz reaches MAX", [] { return Money(1500, P::zzz); }, 1.5, P::MAX, "1.5MAX"},
        {"normalisation stops at MAX", [] { return Money(4e180); }, 4e6, P::MAX, "4000000.0MAX"},
        {"huge mantissa at MAX", [] { return Money(1.25e300); }, 1.25e126, P::MAX,
         "125" + std::string(124, '0') + ".0MAX"},
        {"half away from zero", [] { return Money(2.25, P::K); }, 2.25, P::K, "2.3K"},
        {"half away from zero, negative", [] { return Money(-2.25, P::K); }, -2.25, P::K, "-2.3K"},
        {"rounded as read: 1.15", [] { return Money(1.15, P::K); }, 1.15, P::K, "1.2K"},
        {"2.5 at EMPTY", [] { return Money(2.5); }, 2.5, P::EMPTY, "3"},
        {"no minus zero", [] { return Money(-0.4); }, -0.4, P::EMPTY, "0"},
        {"no minus zero with a decimal", [] { return Money(-0.04, P::K); }, -0.04, P::K, "0.0K"},

        {"1.5K + 700 (Add)", [] { return Money::Add(Money(1.5, P::K), Money(700)); }, 2.2, P::K, "2.2K"},
        {"1.5K + 700 (+)", [] { return Money(1.5, P::K) + Money(700); }, 2.2, P::K, "2.2K"},
        {"2.2K x 3", [] { return Money::Multiply(Money(2.2, P::K), 3.0); }, 6.6, P::K, "6.6K"},
        {"2K x 3K", [] { return Money::Multiply(Money(2, P::K), Money(3, P::K)); }, 6, P::M, "6.0M"},
        {"6.6K / 3", [] { return Money::Division(Money(6.6, P::K), 3.0); }, 2.2, P::K, "2.2K"},
        {"4.0M x 0.5f", [] { return Money(4, P::M) * 0.5f; }, 2, P::M, "2.0M"},
        {"800K x 2.5f", [] { return Money(800, P::K) * 2.5f; }, 2, P::M, "2.0M"},
        {"1.2K x 0.5f", [] { return Money(1.2, P::K) * 0.5f; }, 600, P::EMPTY, "600"},
        {"5.0M - 500", [] { return Minus(Money(5, P::M), Money(500)); }, 4.9995, P::M, "5.0M"},
        {"1.2K - 900", [] { return Minus(Money(1.2, P::K), Money(900)); }, 300, P::EMPTY, "300"},
        // Nothing left is nothing at every prefix, so it cannot pay a smaller price.
        {"7.5K - 7.5K", [] { return Minus(Money(7.5, P::K), Money(7.5, P::K)); }, 0, P::EMPTY, "0"},
        {"7.5K - 2.5K", [] { return Minus(Money(7.5, P::K), Money(2.5, P::K)); }, 5, P::K, "5.0K"},
        {"900 - 1.2K keeps the amount", [] { return Minus(Money(900), Money(1.2, P::K)); }, -0.3, P::K,
         "-0.3K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Money m = c.build();
        // Tolerates a few units in the last place, since sums such as 1.2K - 900 pass through
        // fractions that binary cannot hold exactly.
        EXPECT_DOUBLE_EQ(m.value, c.value);
        // Comparing names makes a mismatch print as K or M instead of a raw enum value.
        EXPECT_EQ(MoneyPrefixName(m.moneyPrefix), MoneyPrefixName(c.prefix));
        EXPECT_EQ(m.ToString(), c.shown);
    }
    // Negative and huge amounts are ordinary input here; a log entry would mean some row had taken
    // a failure path.
    EXPECT_EQ(engine::EngineLog().Entries().size(), 0u);
}

TEST_F(MoneyAmounts, SubtractionChangesOnlyTheLeftOperand) {
    Money balance(5, P::M);
    const Money price(500);
    // The result must be balance itself, not a copy. 500 units are 0.0005M, so 5M becomes 4.9995M.
    Money& result = balance - price;
    EXPECT_EQ(&result, &balance);
    EXPECT_DOUBLE_EQ(balance.value, 4.9995);
    // The price is still shown as the player saw it.
    EXPECT_EQ(price.moneyPrefix, P::EMPTY);
    EXPECT_EQ(price.ToString(), "500");

    Money same(7.5, P::K);
    // Both operands are the same object, so this would go wrong if the left side were changed
    // before the right side had been fully read.
    same - same;
    EXPECT_EQ(same.value, 0.0);
    EXPECT_EQ(same.moneyPrefix, P::EMPTY);
}

TEST_F(MoneyAmounts, OperationsLeaveOperandsAlone) {
    const Money a(1.5, P::K);
    const Money b(700);
    (void)Money::Add(a, b);
    (void)(a * 0.5f);
    (void)Money::Multiply(a, b);
    (void)Money::Division(a, 3.0);
    // Compared exactly, because an operand must be untouched and not merely close.
    EXPECT_EQ(a.value, 1.5);
    EXPECT_EQ(a.moneyPrefix, P::K);
    EXPECT_EQ(b.value, 700);
}

TEST_F(MoneyAmounts, CanMinus) {
    // The rule is that from must be at least taken: 0 - 0 is allowed, while -3K cannot even give
    // up nothing. In the last row the smaller mantissa wins because MAX stands one prefix above
    // zzz.
    struct {
        Money from, taken;
        bool allowed;
    } const cases[] = {
        {Money(1.2, P::K), Money(900), true},
        {Money(900), Money(1.2, P::K), false},
        {Money(1.2, P::K), Money(1.5, P::K), false},
        {Money(5, P::K), Money(5, P::K), true},
        {Money(-3, P::K), Money(1), false},
        {Money(-3, P::K), Money(), false},
        {Money(), Money(), true},
        {Money(1, P::MAX), Money(999.9, P::zzz), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from.ToString() + " - " + c.taken.ToString());
        EXPECT_EQ(Money::CanMinus(c.from, c.taken), c.allowed);
    }
}

TEST_F(MoneyAmounts, ComparisonsWorkOnUnits) {
    const Money million(1, P::M);
    // The mantissa 999.9 is larger than 1, so a comparison that ignored prefixes would order these
    // two the wrong way round.
    const Money almost(999.9, P::K);
    EXPECT_TRUE(Money::Greater(million, almost));
    EXPECT_TRUE(million > almost);
    EXPECT_TRUE(Money::Less(almost, million));
    EXPECT_TRUE(almost < million);
    EXPECT_FALSE(Money::Greater(almost, million));
    EXPECT_TRUE(Money::GreaterorEqual(million, million));
    EXPECT_FALSE(Money::GreaterorEqual(almost, million));
    // Any representation compares by its amount, normalised or not.
    Money unnormalised;
    // Set field by field to keep 4500K as it is. It must fall between 4.4M and 4.6M, whereas
    // comparing prefixes alone, K against M, would put it below both.
    unnormalised.value = 4500;
    unnormalised.moneyPrefix = P::K;
    EXPECT_TRUE(Money::Greater(unnormalised, Money(4.4, P::M)));
    EXPECT_TRUE(Money::Less(unnormalised, Money(4.6, P::M)));
}

TEST_F(MoneyAmounts, ToIntTruncatesAndSaturates) {
    EXPECT_EQ(Money(1.5, P::K).ToInt(), 1500);
    // The fraction is cut towards zero, so -2.7 gives -2 and not -3.
    EXPECT_EQ(Money(-2.7).ToInt(), -2);
    EXPECT_EQ(Money(0.99).ToInt(), 0);
    // 2.147483647B is exactly the largest int32; 7T lies beyond it and is held at the limit
    // instead of wrapping, as is -7e12 at the lower end.
    EXPECT_EQ(Money(2.147483647, P::B).ToInt(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Money(7, P::T).ToInt(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Money(-7e12).ToInt(), std::numeric_limits<std::int32_t>::min());
}

TEST_F(MoneyAmounts, ResetMoney) {
    Money m(3, P::aa);
    m.ResetMoney();
    EXPECT_EQ(m.value, 0.0);
    EXPECT_EQ(m.moneyPrefix, P::EMPTY);
    EXPECT_EQ(m.ToString(), "0");
}

TEST_F(MoneyAmounts, ShowsThePlayersDecimalSeparator) {
    // The separator is engine-wide state; the fixture resets it after each test, so the comma does
    // not leak into others.
    engine::SetDecimalSeparator(',');
    EXPECT_EQ(Money(1500).ToString(), "1,5K");
    EXPECT_EQ(Money(999999).ToString(), "1000,0K");
    EXPECT_EQ(Money(17).ToString(), "17");
}

TEST(MoneyPrefixNames, AreTheSuffixes) {
    EXPECT_EQ(MoneyPrefixName(P::EMPTY), "EMPTY");
    EXPECT_EQ(MoneyPrefixName(P::Q), "Q");
    EXPECT_EQ(MoneyPrefixName(P::aa), "aa");
    EXPECT_EQ(MoneyPrefixName(P::zz), "zz");
    EXPECT_EQ(MoneyPrefixName(P::aaa), "aaa");
    EXPECT_EQ(MoneyPrefixName(P::zzz), "zzz");
    EXPECT_EQ(MoneyPrefixName(P::MAX), "MAX");
    // These numbers are what ToJson writes, so renumbering the enum would change the meaning of
    // saved amounts. The two-letter names fill 6 to 31 and the three-letter ones 32 to 57, leaving
    // 58 for MAX.
    EXPECT_EQ(static_cast<int>(P::aa), 6);
    EXPECT_EQ(static_cast<int>(P::zz), 31);
    EXPECT_EQ(static_cast<int>(P::aaa), 32);
    EXPECT_EQ(static_cast<int>(P::zzz), 57);
    EXPECT_EQ(MoneyPrefixName(static_cast<MoneyPrefix>(59)), "?");
}

} // namespace
