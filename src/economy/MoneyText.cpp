#include "economy/MoneyText.h"

#include <array>
#include <cstdio>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr int significantDigits = 15;

constexpr std::array<double, 19> decimalPowers{1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2,  1e3,  1e4,  1e5, 1e6,
                                               1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

constexpr std::uint64_t IntegerPower(int n) {
    std::uint64_t p = 1;
    for (int i = 0; i < n; ++i) {
        p *= 10;
    }
    return p;
}

constexpr std::array<std::uint64_t, 19> integerPowers = [] {
    std::array<std::uint64_t, 19> table{};
    for (int i = 0; i < 19; ++i) {
        table[i] = IntegerPower(i);
    }
    return table;
}();

// The magnitude a (0 <= a < 1e15) times 10^decimals, rounded as described in the header.
std::uint64_t RoundedUnits(double a, int decimals) {
    if (a < 1e-3) {
        return 0; // far below half of the last digit shown
    }
    // Digits before the decimal point (zero or negative below 1).
    int index = 1;
    while (a >= decimalPowers[index]) {
        ++index;
    }
    const int integerDigits = index - 3;
    const int kept = significantDigits - integerDigits; // 0 to 17 digits after the point
    // Below 2^53, so exact; the product is at least 1e14, so adding 0.5 is exact too.
    const auto digits = static_cast<std::uint64_t>(a * integerPowers[kept] + 0.5);
    if (kept < decimals) {
        return digits * integerPowers[decimals - kept];
    }
    const std::uint64_t divisor = integerPowers[kept - decimals];
    std::uint64_t units = digits / divisor;
    if (2 * (digits % divisor) >= divisor) {
        ++units;
    }
    return units;
}

// Magnitudes of 1e15 and more: the 15 significant digits, padded with zeros.
char* WriteLarge(char* out, double a) {
    char scientific[32];
    const auto end = std::to_chars(scientific, scientific + sizeof scientific, a,
                                   std::chars_format::scientific, significantDigits - 1)
                         .ptr;
    // "d.dddddddddddddde+XX"
    const char* exponent = std::strchr(scientific, 'e') + 1;
    int integerDigits = 1;
    std::from_chars(exponent + (*exponent == '+' ? 1 : 0), end, integerDigits);
    integerDigits += 1;
    *out++ = scientific[0];
    std::memcpy(out, scientific + 2, significantDigits - 1);
    out += significantDigits - 1;
    for (int i = significantDigits; i < integerDigits; ++i) {
        *out++ = '0';
    }
    return out;
}

} // namespace

namespace {
MoneyNotation gNotation = MoneyNotation::Suffixes;

// "1.23e4": three significant digits and the power of ten of the whole amount.
std::string Scientific(double mantissa, MoneyPrefix prefix, char decimalSeparator) {
    const double a = std::fabs(mantissa);
    int exponent = static_cast<int>(std::floor(std::log10(a)));
    double digits = std::round(a / std::pow(10.0, exponent) * 100.0) / 100.0;
    if (digits >= 10.0) { // 9.996 rounds up to the next power
        digits /= 10.0;
        ++exponent;
    }
    exponent += 3 * static_cast<int>(prefix);
    char text[48];
    const int hundredths = static_cast<int>(std::lround(digits * 100.0));
    std::snprintf(text, sizeof text, "%s%d%c%02de%d", mantissa < 0 ? "-" : "", hundredths / 100,
                  decimalSeparator, hundredths % 100, exponent);
    return text;
}
} // namespace

void SetMoneyNotation(MoneyNotation notation) {
    gNotation = notation;
}

MoneyNotation CurrentMoneyNotation() {
    return gNotation;
}

std::string FormatMoneyText(double mantissa, MoneyPrefix prefix, char decimalSeparator) {
    if (gNotation == MoneyNotation::Scientific && std::isfinite(mantissa) && mantissa != 0.0 &&
        (prefix != MoneyPrefix::EMPTY || std::fabs(mantissa) >= 1000.0)) {
        return Scientific(mantissa, prefix, decimalSeparator);
    }
    const int decimals = prefix == MoneyPrefix::EMPTY ? 0 : 1;
    // Room for a minus sign, 309 digits of the largest double, separator, digit and suffix.
    char text[330];
    char* out = text;
    const double a = std::isfinite(mantissa) ? std::fabs(mantissa) : 0.0;
    const bool negative = mantissa < 0;
    if (a >= 1e15) {
        if (negative) {
            *out++ = '-';
        }
        out = WriteLarge(out, a);
        if (decimals == 1) {
            *out++ = decimalSeparator;
            *out++ = '0';
        }
    } else {
        const std::uint64_t units = RoundedUnits(a, decimals);
        if (negative && units != 0) {
            *out++ = '-';
        }
        const std::uint64_t whole = decimals == 1 ? units / 10 : units;
        out = std::to_chars(out, text + sizeof text, whole).ptr;
        if (decimals == 1) {
            *out++ = decimalSeparator;
            *out++ = static_cast<char>('0' + units % 10);
        }
    }
    if (decimals == 1) {
        const std::string_view suffix = MoneyPrefixName(prefix);
        std::memcpy(out, suffix.data(), suffix.size());
        out += suffix.size();
    }
    return {text, out};
}
