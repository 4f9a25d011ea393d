#pragma once

#include "economy/MoneyPrefix.h"
#include "economy/MoneyScale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

// An amount of in-game cash: a mantissa times a power of one thousand, so that
// amounts can grow far beyond any integer type and still print short (12.3K).
//
// Normal form: above `EMPTY` the mantissa lies in [1, 1000); at `EMPTY` it is
// anything below 1000. Negative mantissas are never moved. Two limits keep
// normalisation total:
// - it stops at `MAX`, so an amount beyond 999.9zzz keeps a mantissa of 1000
//   or more at `MAX` rather than walking past the last suffix;
// - a mantissa that is not finite (NaN or infinity, from a division by zero, an
//   overflow or a damaged save) becomes 0 at `EMPTY`, with an error in the
//   engine log, instead of looping forever.
//
// Operations never throw. An operation handed an amount it cannot use (a
// non-finite mantissa or a prefix outside 0-58, which only direct writes to the
// fields can produce) logs its failure text to the engine log and returns its
// fallback: the left operand, normalised.
//
// Sums, products with a number and quotients are computed at the prefix of
// the larger operand rather than on units (the mantissa scaled back to units):
// the same amount, but a mantissa at `MAX` can grow past the double range of
// units without overflowing, and a balance far above an earning is not moved
// at all. Results below zero are built from units at `EMPTY`, where negative
// amounts stay.
//
// Every operation returns a new amount, except `operator-` and `ResetMoney`,
// which change the amount they are called on.
class Money {
public:
    double value = 0.0;
    MoneyPrefix moneyPrefix = MoneyPrefix::EMPTY;

    Money() = default;
    explicit Money(double value);
    Money(double value, MoneyPrefix prefix);

    static Money Add(const Money& a, const Money& b);
    static Money Multiply(const Money& a, double value);
    static Money Multiply(const Money& a, const Money& b);
    static Money Division(const Money& a, double value);

    // Whether m2 may be taken from m1. Compares prefixes before mantissas,
    // which is exact for amounts in normal form.
    static bool CanMinus(const Money& m1, const Money& m2);

    static bool Greater(const Money& a, const Money& b);
    static bool GreaterorEqual(const Money& a, const Money& b);
    static bool Less(const Money& a, const Money& b);

    // The display text: "0" rounding at `EMPTY` (17), one decimal and the
    // suffix above it (1.5K), rounded half away from zero, with the player's
    // decimal separator.
    std::string ToString() const;
    // The amount truncated toward zero, saturated to the 32-bit range.
    std::int32_t ToInt() const;
    void ResetMoney();

    // The stored form: {"value":1.5,"moneyPrefix":1}. The mantissa is written
    // so that it reads back as the same double.
    std::string ToJson() const;
    // The same text into `out` (replacing what it held), in its storage: an autosave
    // that writes every amount allocates nothing for them.
    void WriteJson(std::string& out) const;
    // Reads the stored form as it was written, without normalising. Text that
    // is not such an object, or names a prefix outside 0-58, gives freshStart
    // and a warning in the engine log.
    static Money FromJson(std::string_view text, const Money& freshStart);

    friend Money operator+(const Money& a, const Money& b);
    // Scales the mantissa only; the prefix stays and the result is normalised.
    friend Money operator*(const Money& a, float factor);
    // Takes b from a in place and returns a. Callers check CanMinus first.
    friend Money& operator-(Money& a, const Money& b);
    friend bool operator>(const Money& a, const Money& b) { return Greater(a, b); }
    friend bool operator<(const Money& a, const Money& b) { return Less(a, b); }

private:
    double Purge() const { return Purge(*this); }
    static double Purge(const Money& m);
    static void UpdateToConvention(Money& m);

    // The cold halves of the operations above, out of line.
    [[gnu::cold]] static Money NormaliseFurther(Money m);
    // By value, so that a caller's amounts need not leave registers for them.
    [[gnu::cold]] static Money Refused(std::string_view failureText, Money a, Money b);
    [[gnu::cold]] static double PurgeRefused(Money m);
    [[gnu::cold]] static bool CanMinusRefused(Money m1, Money m2);

    static bool Usable(const Money& m) {
        return std::isfinite(m.value) && IsMoneyPrefix(static_cast<std::int64_t>(m.moneyPrefix));
    }
    // The mantissa scaled back to units; the amount must be usable.
    static double Units(const Money& m) {
        return m.value * money_scale::pow1000[static_cast<std::size_t>(m.moneyPrefix)];
    }
    // A mantissa at a known prefix, normalised: the usual single step inline,
    // anything else through slow().
    template <typename Slow> static Money Settle(double mantissa, std::uint32_t prefix, Slow slow);
    static Money Raw(double mantissa, std::uint32_t prefix) {
        Money m;
        m.value = mantissa;
        m.moneyPrefix = static_cast<MoneyPrefix>(prefix);
        return m;
    }
    static Money Sum(const Money& a, const Money& b, std::string_view failureText);
    // a's mantissa scaled at a's prefix; units(Units(a)) is the same result in units.
    template <typename UnitsOf>
    static Money Scaled(const Money& a, double mantissa, UnitsOf units, std::string_view failureText);
};

// The operations below run for every placed brick and every screen refresh, so
// they are inline and keep their refusals and rare cases out of line.

template <typename Slow>
[[gnu::always_inline]] inline Money Money::Settle(double mantissa, std::uint32_t prefix, Slow slow) {
    constexpr std::uint32_t top = static_cast<std::uint32_t>(MoneyPrefix::MAX);
    // At `MAX` a mantissa of 1 or more is settled; a balance there stays there
    // for every later sum, so this test comes first.
    if (prefix == top) {
        if (mantissa >= 1.0 && mantissa <= std::numeric_limits<double>::max()) {
            return Raw(mantissa, top);
        }
    } else if (mantissa >= 1.0 && mantissa < 1e6) {
        // Results of sums and scalings are at most one step from normal form.
        // Whether a result needs the step is a coin toss, so it is taken
        // without a branch: the factor is 1 or 1/1000. A product instead of a
        // quotient shortens the per-brick dependency chain; it differs from the
        // quotient by at most the last bit, far below the one decimal shown.
        const std::uint32_t up = mantissa >= 1000.0;
        const double stepped = mantissa * money_scale::inversePow1000[up];
        if (stepped < 1000.0) {
            return Raw(stepped, prefix + up);
        }
    }
    return slow();
}

inline void Money::UpdateToConvention(Money& m) {
    const auto prefix = static_cast<std::uint32_t>(m.moneyPrefix);
    if (prefix > static_cast<std::uint32_t>(MoneyPrefix::MAX)) [[unlikely]] {
        m = NormaliseFurther(m);
        return;
    }
    m = Settle(m.value, prefix, [&m] { return NormaliseFurther(m); });
}

inline Money::Money(double value) : value(value) {
    UpdateToConvention(*this);
}

inline Money::Money(double value, MoneyPrefix prefix) : value(value), moneyPrefix(prefix) {
    UpdateToConvention(*this);
}

// The operations check their operands only when the result is not plainly
// fine: a mantissa that is not finite makes the result not finite too, so it
// always reaches the slow path, which tells a refused operand from an overflow.

[[gnu::always_inline]] inline Money Money::Sum(const Money& a, const Money& b, std::string_view failureText) {
    // Both operands are brought to the larger prefix; one of the two scales is
    // exactly 1. Which operand is larger is a coin toss, and this form needs
    // no branch on it.
    const auto aPrefix = static_cast<std::uint32_t>(a.moneyPrefix);
    const auto bPrefix = static_cast<std::uint32_t>(b.moneyPrefix);
    const std::uint32_t prefix = std::max(aPrefix, bPrefix); // a negative prefix is huge here
    if (prefix > static_cast<std::uint32_t>(MoneyPrefix::MAX)) [[unlikely]] {
        return Refused(failureText, a, b);
    }
    const double mantissa = a.value * money_scale::inversePow1000[prefix - aPrefix] +
                            b.value * money_scale::inversePow1000[prefix - bPrefix];
    // A balance taking in less than its own prefix's step stays where it is: the usual
    // case of a running total, tested first as a well-predicted branch, which keeps the
    // step's scaling off the chain from one sum to the next. Settle gives the same.
    if (mantissa >= 1.0 && mantissa < 1000.0) [[likely]] {
        return Raw(mantissa, prefix);
    }
    return Settle(mantissa, prefix, [&] {
        if (!Usable(a) || !Usable(b)) {
            return Refused(failureText, a, b);
        }
        // Negative results are rebuilt from units at `EMPTY`, where they stay.
        return mantissa >= 0.0 ? NormaliseFurther(Raw(mantissa, prefix)) : Money(Units(a) + Units(b));
    });
}

template <typename UnitsOf>
[[gnu::always_inline]] inline Money Money::Scaled(const Money& a, double mantissa, UnitsOf units,
                                                  std::string_view failureText) {
    const auto prefix = static_cast<std::uint32_t>(a.moneyPrefix);
    if (prefix > static_cast<std::uint32_t>(MoneyPrefix::MAX)) [[unlikely]] {
        return Refused(failureText, a, a);
    }
    return Settle(mantissa, prefix, [&] {
        if (!Usable(a)) {
            return Refused(failureText, a, a);
        }
        return mantissa >= 0.0 ? NormaliseFurther(Raw(mantissa, prefix)) : Money(units(Units(a)));
    });
}

[[gnu::always_inline]] inline Money Money::Add(const Money& a, const Money& b) {
    return Sum(a, b, "Exception occur at Money add 153 line ");
}

[[gnu::always_inline]] inline Money operator+(const Money& a, const Money& b) {
    return Money::Sum(a, b, "Exception occur at Money operator+ 140 line  ");
}

[[gnu::always_inline]] inline Money Money::Multiply(const Money& a, double value) {
    return Scaled(
        a, a.value * value, [value](double units) { return units * value; },
        "Exception occur at Money multiply 179 line ");
}

inline Money Money::Division(const Money& a, double value) {
    return Scaled(
        a, a.value / value, [value](double units) { return units / value; },
        "Exception occur at Money division 193 line ");
}

inline double Money::Purge(const Money& m) {
    if (!Usable(m)) [[unlikely]] {
        return PurgeRefused(m);
    }
    return Units(m);
}

[[gnu::always_inline]] inline bool Money::CanMinus(const Money& m1, const Money& m2) {
    const auto p1 = static_cast<std::uint32_t>(m1.moneyPrefix);
    const auto p2 = static_cast<std::uint32_t>(m2.moneyPrefix);
    if (std::max(p1, p2) > static_cast<std::uint32_t>(MoneyPrefix::MAX) || !std::isfinite(m1.value) ||
        !std::isfinite(m2.value)) [[unlikely]] {
        return CanMinusRefused(m1, m2);
    }
    if (m1.value < 0.0) {
        return false;
    }
    if (p1 < p2) {
        return false;
    }
    return !(p1 == p2 && m1.value < m2.value);
}

inline bool Money::Greater(const Money& a, const Money& b) {
    return Purge(a) > Purge(b);
}

inline bool Money::GreaterorEqual(const Money& a, const Money& b) {
    return Purge(a) >= Purge(b);
}

inline bool Money::Less(const Money& a, const Money& b) {
    return Purge(a) < Purge(b);
}
