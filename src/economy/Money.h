#pragma once

#include "economy/MoneyPrefix.h"
#include "economy/MoneyScale.h"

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
    [[gnu::cold]] static Money Refused(std::string_view failureText, const Money& a, const Money& b);
    [[gnu::cold]] static double PurgeRefused(const Money& m);
    [[gnu::cold]] static bool CanMinusRefused(const Money& m1, const Money& m2);

    static bool Usable(const Money& m) {
        return std::isfinite(m.value) && IsMoneyPrefix(static_cast<std::int64_t>(m.moneyPrefix));
    }
    // The mantissa scaled back to units; the amount must be usable.
    static double Units(const Money& m) {
        return m.value * money_scale::pow1000[static_cast<std::size_t>(m.moneyPrefix)];
    }
    // A mantissa at a known prefix, normalised: the usual single step inline,
    // anything else through slow().
    template <typename Slow>
    static Money Settle(double mantissa, std::int64_t prefix, Slow slow);
    static Money Raw(double mantissa, std::int64_t prefix) {
        Money m;
        m.value = mantissa;
        m.moneyPrefix = static_cast<MoneyPrefix>(prefix);
        return m;
    }
    // A result at a prefix, normalised; below zero, rebuilt from units at `EMPTY`.
    static Money AtPrefix(double mantissa, MoneyPrefix prefix, double units);
    static Money Sum(const Money& a, const Money& b);
};

// The operations below run for every placed brick and every screen refresh, so
// they are inline and keep their refusals and rare cases out of line.

template <typename Slow>
inline Money Money::Settle(double mantissa, std::int64_t prefix, Slow slow) {
    constexpr std::int64_t top = static_cast<std::int64_t>(MoneyPrefix::MAX);
    // Results of sums and scalings are at most one step from normal form.
    if (mantissa >= 1.0 && mantissa < 1e6) {
        // Branch-free, since whether a result needs the step is a coin toss.
        const int up = (mantissa >= 1000.0) & (prefix < top);
        const double stepped = mantissa / (1.0 + 999.0 * up); // by 1 or by exactly 1000
        if (stepped < 1000.0 || prefix == top) {
            return Raw(stepped, prefix + up);
        }
    } else if (prefix == top && mantissa >= 1e6 && mantissa <= std::numeric_limits<double>::max()) {
        return Raw(mantissa, top);
    }
    return slow();
}

inline void Money::UpdateToConvention(Money& m) {
    const auto prefix = static_cast<std::int64_t>(m.moneyPrefix);
    if (!IsMoneyPrefix(prefix)) [[unlikely]] {
        m = NormaliseFurther(m);
        return;
    }
    m = Settle(m.value, prefix, [&m] { return NormaliseFurther(m); });
}

inline Money::Money(double value) : value(value) { UpdateToConvention(*this); }

inline Money::Money(double value, MoneyPrefix prefix) : value(value), moneyPrefix(prefix) {
    UpdateToConvention(*this);
}

inline Money Money::AtPrefix(double mantissa, MoneyPrefix prefix, double units) {
    const auto number = static_cast<std::int64_t>(prefix);
    return Settle(mantissa, number, [=] {
        // Negative or not a number: the units path gives a negative its place, or refuses NaN.
        return mantissa >= 0.0 ? NormaliseFurther(Raw(mantissa, number)) : Money(units);
    });
}

inline Money Money::Sum(const Money& a, const Money& b) {
    const bool aHigher = a.moneyPrefix >= b.moneyPrefix;
    const Money& high = aHigher ? a : b;
    const Money& low = aHigher ? b : a;
    const auto prefix = static_cast<std::int64_t>(high.moneyPrefix);
    const auto steps = static_cast<std::size_t>(prefix - static_cast<std::int64_t>(low.moneyPrefix));
    const double mantissa = high.value + low.value * money_scale::inversePow1000[steps];
    return Settle(mantissa, prefix, [&] {
        return mantissa >= 0.0 ? NormaliseFurther(Raw(mantissa, prefix)) : Money(Units(a) + Units(b));
    });
}

inline Money Money::Add(const Money& a, const Money& b) {
    if (!Usable(a) || !Usable(b)) [[unlikely]] {
        return Refused("Exception occur at Money add 153 line ", a, b);
    }
    return Sum(a, b);
}

inline Money operator+(const Money& a, const Money& b) {
    if (!Money::Usable(a) || !Money::Usable(b)) [[unlikely]] {
        return Money::Refused("Exception occur at Money operator+ 140 line  ", a, b);
    }
    return Money::Sum(a, b);
}

inline Money Money::Multiply(const Money& a, double value) {
    if (!Usable(a)) [[unlikely]] {
        return Refused("Exception occur at Money multiply 179 line ", a, a);
    }
    return AtPrefix(a.value * value, a.moneyPrefix, Units(a) * value);
}

inline Money Money::Division(const Money& a, double value) {
    if (!Usable(a)) [[unlikely]] {
        return Refused("Exception occur at Money division 193 line ", a, a);
    }
    return AtPrefix(a.value / value, a.moneyPrefix, Units(a) / value);
}

inline double Money::Purge(const Money& m) {
    if (!Usable(m)) [[unlikely]] {
        return PurgeRefused(m);
    }
    return Units(m);
}

inline bool Money::CanMinus(const Money& m1, const Money& m2) {
    if (!Usable(m1) || !Usable(m2)) [[unlikely]] {
        return CanMinusRefused(m1, m2);
    }
    if (m1.value < 0.0) {
        return false;
    }
    if (m1.moneyPrefix < m2.moneyPrefix) {
        return false;
    }
    return !(m1.moneyPrefix == m2.moneyPrefix && m1.value < m2.value);
}

inline bool Money::Greater(const Money& a, const Money& b) { return Purge(a) > Purge(b); }

inline bool Money::GreaterorEqual(const Money& a, const Money& b) { return Purge(a) >= Purge(b); }

inline bool Money::Less(const Money& a, const Money& b) { return Purge(a) < Purge(b); }
