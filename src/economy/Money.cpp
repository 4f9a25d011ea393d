#include "economy/Money.h"

#include "economy/MoneyScale.h"
#include "economy/MoneyText.h"
#include "engine/Locale.h"
#include "engine/Log.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using money_scale::pow1000;

constexpr int maxPrefix = static_cast<int>(MoneyPrefix::MAX);

int PrefixNumber(const Money& m) {
    return static_cast<int>(m.moneyPrefix);
}

std::string Describe(const Money& m) {
    return "value " + std::to_string(m.value) + ", prefix " + std::to_string(PrefixNumber(m));
}

// The message of an operation refused because of this operand.
std::string UnusableOperand(const Money& bad) {
    return "amount is not a number it can use (" + Describe(bad) + ")";
}

void LogFailure(std::string_view fixedText, const std::string& message) {
    engine::EngineLog().Error(std::string(fixedText) + message);
}

} // namespace

Money Money::NormaliseFurther(Money m) {
    if (!Usable(m)) {
        LogFailure("Exception occur at updatetoconvention ", "replaced by 0: " + Describe(m));
        m.ResetMoney();
        return m;
    }
    double v = m.value;
    int prefix = PrefixNumber(m);
    if (v >= 1000.0) {
        if (prefix < maxPrefix) {
            const int steps = std::min(money_scale::StepsIn(v), maxPrefix - prefix);
            v /= pow1000[static_cast<std::size_t>(steps)];
            prefix += steps;
            // The division may round up onto the next power.
            if (v >= 1000.0 && prefix < maxPrefix) {
                v /= 1000.0;
                ++prefix;
            }
        }
    } else if (v > 0.0 && v < 1.0) {
        while (v < 1.0 && prefix > 0) {
            v *= 1000.0;
            --prefix;
        }
    }
    m.value = v;
    m.moneyPrefix = static_cast<MoneyPrefix>(prefix);
    return m;
}

double Money::PurgeRefused(Money m) {
    LogFailure("Exception occur at purge m 227 line  ", UnusableOperand(m));
    return m.value;
}

// The fallback of the arithmetic operations is the left operand, normalised:
// rebuilding it from its fields does exactly that.
Money Money::Refused(std::string_view failureText, Money a, Money b) {
    LogFailure(failureText, UnusableOperand(Usable(a) ? b : a));
    return {a.value, a.moneyPrefix};
}

bool Money::CanMinusRefused(Money m1, Money m2) {
    LogFailure("Exception occur at CanMinus line 296 ", UnusableOperand(Usable(m1) ? m2 : m1));
    return true;
}

// Products of two amounts stay on units: their prefixes add up and may pass `MAX`.
Money Money::Multiply(const Money& a, const Money& b) {
    if (!Usable(a) || !Usable(b)) {
        return Refused("Exception occur at Money multiply 166 line ", a, b);
    }
    return Money(Units(a) * Units(b));
}

Money operator*(const Money& a, float factor) {
    return {a.value * static_cast<double>(factor), a.moneyPrefix};
}

Money& operator-(Money& a, const Money& b) {
    if (!Money::Usable(a) || !Money::Usable(b)) {
        LogFailure("exception occur at money operator-  255 line ",
                   UnusableOperand(Money::Usable(a) ? b : a));
        Money::UpdateToConvention(a);
        return a;
    }
    const int from = PrefixNumber(a);
    const int to = PrefixNumber(b);
    double taken = b.value;
    if (from > to) {
        // Express b at a's prefix; b itself is left as the caller holds it.
        taken /= pow1000[static_cast<std::size_t>(from - to)];
    } else if (from < to) {
        // Refused by CanMinus; the difference is still the right amount.
        a.value /= pow1000[static_cast<std::size_t>(to - from)];
        a.moneyPrefix = b.moneyPrefix;
    }
    a.value -= taken;
    // An amount spent to exactly nothing is nothing at every prefix: left at its old
    // prefix, CanMinus would let a zero balance pay any price of a lower prefix.
    if (a.value == 0.0) {
        a.moneyPrefix = MoneyPrefix::EMPTY;
    }
    Money::UpdateToConvention(a);
    return a;
}

std::string Money::ToString() const {
    return FormatMoneyText(value, moneyPrefix, engine::DecimalSeparator());
}

std::int32_t Money::ToInt() const {
    const double units = std::trunc(Purge());
    if (std::isnan(units)) {
        return 0;
    }
    // Converting a double outside the range is undefined, so saturate first.
    if (units >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (units <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(units);
}

void Money::ResetMoney() {
    value = 0.0;
    moneyPrefix = MoneyPrefix::EMPTY;
}

std::string Money::ToJson() const {
    std::string out;
    WriteJson(out);
    return out;
}

void Money::WriteJson(std::string& out) const {
    // A mantissa that could not be read back is not written: it becomes 0.
    Money stored = *this;
    if (!Usable(stored)) {
        UpdateToConvention(stored);
    }
    // Written as the JSON library dumps {"value":..,"moneyPrefix":..}, with its own
    // shortest round-trip digits for the mantissa, so that saves keep their exact text.
    std::array<char, 64> digits{};
    out.assign(R"({"value":)");
    if (std::isfinite(stored.value)) {
        char* end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), stored.value);
        out.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
    } else {
        out.append("null");
    }
    out.append(R"(,"moneyPrefix":)");
    const auto prefix = std::to_chars(digits.data(), digits.data() + digits.size(), PrefixNumber(stored));
    out.append(digits.data(), static_cast<std::size_t>(prefix.ptr - digits.data()));
    out.push_back('}');
}

Money Money::FromJson(std::string_view text, const Money& freshStart) {
    const auto refuse = [&](std::string_view reason) {
        engine::EngineLog().Warning("Stored money amount is unreadable (" + std::string(reason) +
                                    "), using the fresh-start value " + freshStart.ToString());
        return freshStart;
    };
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        return refuse("not valid JSON");
    }
    if (!json.is_object()) {
        return refuse("not an object");
    }
    const auto value = json.find("value");
    if (value == json.end() || !value->is_number()) {
        return refuse("no number \"value\"");
    }
    const auto prefix = json.find("moneyPrefix");
    if (prefix == json.end() || !prefix->is_number_integer()) {
        return refuse("no integer \"moneyPrefix\"");
    }
    if (prefix->is_number_unsigned() ? prefix->get<std::uint64_t>() >= moneyPrefixCount
                                     : !IsMoneyPrefix(prefix->get<std::int64_t>())) {
        return refuse("prefix " + prefix->dump() + " is outside 0-58");
    }
    // Read as written, not normalised. The parser refuses numbers beyond the
    // double range, so the mantissa is finite.
    Money m;
    m.value = value->get<double>();
    m.moneyPrefix = static_cast<MoneyPrefix>(prefix->get<std::int64_t>());
    return m;
}
