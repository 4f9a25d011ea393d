#pragma once

#include "economy/MoneyPrefix.h"

#include <cstdint>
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
    double Purge() const;
    static double Purge(const Money& m);
    static void UpdateToConvention(Money& m);
};
