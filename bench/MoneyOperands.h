#pragma once

// The seeded operand set shared by the money benchmark and its peer run: 4096
// amounts over every prefix, each with a scale factor. Kept as text (shortest
// round-trip digits) so that a program in any language reads the same doubles.

#include <array>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

struct MoneyOperand {
    double mantissa; // in [1, 1000), or [0, 1000) at the first prefix
    int prefix;      // 0 to 58
    double factor;   // in [0.5, 4)
};

inline constexpr std::size_t moneyOperandCount = 4096;

// splitmix64: small, fully specified, so the set is the same on every machine
// and standard library (the standard distributions are not).
class OperandRandom {
public:
    explicit OperandRandom(std::uint64_t seed) : _state(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1) with 53 random bits.
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

private:
    std::uint64_t _state;
};

// lowest..highest: the prefixes drawn (uniformly). Over every prefix (0 to 58) a running
// total reaches the top prefix within a few dozen steps and stays there (the saturated
// path); the game's own amounts, prices and earnings of K to aa, keep it in the range
// a real run's balance goes through.
inline std::vector<MoneyOperand> GenerateMoneyOperands(std::uint64_t seed = 20261223, int lowest = 0,
                                                       int highest = 58) {
    OperandRandom random(seed);
    std::vector<MoneyOperand> operands;
    operands.reserve(moneyOperandCount);
    const auto span = static_cast<std::uint64_t>(highest - lowest + 1);
    for (std::size_t i = 0; i < moneyOperandCount; ++i) {
        const int prefix = lowest + static_cast<int>(random.Next() % span);
        const double low = prefix == 0 ? 0.0 : 1.0;
        const double mantissa = low + random.Unit() * (1000.0 - low);
        const double factor = 0.5 + random.Unit() * 3.5;
        operands.push_back({mantissa < 1000.0 ? mantissa : 999.0, prefix, factor});
    }
    return operands;
}

// The game-like set: K (1) to aa (6).
inline std::vector<MoneyOperand> GenerateGameMoneyOperands() { return GenerateMoneyOperands(20270102, 1, 6); }

inline std::string FormatShortest(double x) {
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), x).ptr;
    return {text.data(), end};
}

inline bool WriteMoneyOperands(const std::string& path, const std::vector<MoneyOperand>& operands) {
    std::ofstream out(path);
    out << "# money operands: mantissa prefix factor\n";
    for (const MoneyOperand& o : operands) {
        out << FormatShortest(o.mantissa) << ' ' << o.prefix << ' ' << FormatShortest(o.factor) << '\n';
    }
    return static_cast<bool>(out);
}

// The operands of a file written above, or nothing (with the reason) if it is not one.
inline std::optional<std::vector<MoneyOperand>> ReadMoneyOperands(const std::string& path,
                                                                  std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    std::vector<MoneyOperand> operands;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string mantissa, factor;
        MoneyOperand o{};
        if (!(fields >> mantissa >> o.prefix >> factor) || o.prefix < 0 || o.prefix > 58) {
            error = path + ":" + std::to_string(number) + ": expected \"mantissa prefix factor\"";
            return std::nullopt;
        }
        std::from_chars(mantissa.data(), mantissa.data() + mantissa.size(), o.mantissa);
        std::from_chars(factor.data(), factor.data() + factor.size(), o.factor);
        operands.push_back(o);
    }
    if (operands.empty()) {
        error = path + ": no operands";
        return std::nullopt;
    }
    return operands;
}
