// Money arithmetic against plain doubles (the floor), and the machine-readable
// runs that bench/money-vs-peer compares with a generic big-number library.
//
// The brick mix runs on two operand sets: over every prefix (the running total saturates
// at the top prefix within a few dozen steps: BrickMixMoney) and on the game's own range,
// K to aa (BrickMixGameMoney), each against plain doubles.
//
//   money [benchmark flags]            benchmarks on the built-in seeded operands
//   money --operands=FILE [flags]      the same on the operands of FILE (the wide set)
//   money --game-operands=FILE         ... and of FILE for the game-like set
//   money --write-operands=FILE        writes the built-in wide set and exits
//   money --write-game-operands=FILE   writes the built-in game-like set and exits
//   money ... --mix-total              runs each brick mix once and prints the totals as JSON

#include "economy/Money.h"

#include "MoneyOperands.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t mask = moneyOperandCount - 1;

struct Operands {
    std::vector<Money> amounts;
    std::vector<double> units;
    std::vector<double> factors;
};

Operands operands;     // every prefix
Operands gameOperands; // K to aa

Operands Load(const std::vector<MoneyOperand>& raw) {
    Operands loaded;
    for (std::size_t i = 0; i < moneyOperandCount; ++i) {
        const MoneyOperand& o = raw[i % raw.size()];
        const Money m(o.mantissa, static_cast<MoneyPrefix>(o.prefix));
        loaded.amounts.push_back(m);
        loaded.units.push_back(o.mantissa * std::pow(1000.0, o.prefix));
        loaded.factors.push_back(o.factor);
    }
    return loaded;
}

// One step of a placed brick: earn, then see whether the next price is
// affordable. The caller keeps the total and the count in locals, as the
// plain-double floor does.
[[gnu::always_inline]] inline void BrickStep(Money& totalMoney, std::size_t& affordable, const Money* amounts,
                                             const double* factors, std::size_t i) {
    totalMoney = Money::Add(totalMoney, Money::Multiply(amounts[i], factors[i]));
    affordable += Money::CanMinus(totalMoney, amounts[(i + 1) & mask]) ? 1 : 0;
}

// Passes of the check run; the peer runs the same count.
constexpr int mixPasses = 16;

// The check run's total of one set, as JSON fields.
std::string MixTotal(const Operands& set) {
    Money totalMoney;
    std::size_t affordable = 0;
    for (int pass = 0; pass < mixPasses; ++pass) {
        for (std::size_t i = 0; i < moneyOperandCount; ++i) {
            BrickStep(totalMoney, affordable, set.amounts.data(), set.factors.data(), i);
        }
    }
    return "\"total\":" + totalMoney.ToJson() + ",\"affordable\":" + std::to_string(affordable);
}

void PrintMixTotal() {
    std::printf("{%s,\"steps\":%zu,\"game\":{%s}}\n", MixTotal(operands).c_str(), mixPasses * moneyOperandCount,
                MixTotal(gameOperands).c_str());
}

void Add(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Money::Add(operands.amounts[i], operands.amounts[(i + 1) & mask]));
        i = (i + 1) & mask;
    }
}

void AddDouble(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(operands.units[i] + operands.units[(i + 1) & mask]);
        i = (i + 1) & mask;
    }
}

void Multiply(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Money::Multiply(operands.amounts[i], operands.factors[i]));
        i = (i + 1) & mask;
    }
}

void MultiplyDouble(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(operands.units[i] * operands.factors[i]);
        i = (i + 1) & mask;
    }
}

void Greater(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Money::Greater(operands.amounts[i], operands.amounts[(i + 1) & mask]));
        i = (i + 1) & mask;
    }
}

void GreaterDouble(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(operands.units[i] > operands.units[(i + 1) & mask]);
        i = (i + 1) & mask;
    }
}

void ToString(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(operands.amounts[i].ToString());
        i = (i + 1) & mask;
    }
}

// The floor of a display text: the shortest digits of the plain double.
void ToStringDouble(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatShortest(operands.units[i]));
        i = (i + 1) & mask;
    }
}

void BrickMix(benchmark::State& state, const Operands& set) {
    const Money* amounts = set.amounts.data();
    const double* factors = set.factors.data();
    Money totalMoney;
    std::size_t affordable = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        BrickStep(totalMoney, affordable, amounts, factors, i);
        benchmark::DoNotOptimize(totalMoney.value);
        i = (i + 1) & mask;
    }
    benchmark::DoNotOptimize(affordable);
}

void BrickMixOfDoubles(benchmark::State& state, const Operands& set) {
    const double* units = set.units.data();
    const double* factors = set.factors.data();
    double totalMoney = 0.0;
    std::size_t affordable = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        totalMoney = totalMoney + units[i] * factors[i];
        affordable += totalMoney >= units[(i + 1) & mask] ? 1 : 0;
        benchmark::DoNotOptimize(totalMoney);
        i = (i + 1) & mask;
    }
    benchmark::DoNotOptimize(affordable);
}

BENCHMARK(Add);
BENCHMARK(AddDouble);
BENCHMARK(Multiply);
BENCHMARK(MultiplyDouble);
BENCHMARK(Greater);
BENCHMARK(GreaterDouble);
BENCHMARK(ToString);
BENCHMARK(ToStringDouble);
void BrickMixMoney(benchmark::State& state) { BrickMix(state, operands); }
void BrickMixDouble(benchmark::State& state) { BrickMixOfDoubles(state, operands); }
void BrickMixGameMoney(benchmark::State& state) { BrickMix(state, gameOperands); }
void BrickMixGameDouble(benchmark::State& state) { BrickMixOfDoubles(state, gameOperands); }

BENCHMARK(BrickMixMoney);
BENCHMARK(BrickMixDouble);
BENCHMARK(BrickMixGameMoney);
BENCHMARK(BrickMixGameDouble);

// Value of a "--name=value" argument, or nothing.
const char* FlagValue(const char* arg, std::string_view name) {
    const std::size_t n = name.size();
    if (std::strncmp(arg, name.data(), n) == 0 && arg[n] == '=') {
        return arg + n + 1;
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    std::string operandFile;
    std::string gameOperandFile;
    std::string writeFile;
    std::string writeGameFile;
    bool mixTotal = false;
    // Our flags are taken out; the rest goes to Google Benchmark.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (const char* v = FlagValue(argv[i], "--operands")) {
            operandFile = v;
        } else if (const char* g = FlagValue(argv[i], "--game-operands")) {
            gameOperandFile = g;
        } else if (const char* w = FlagValue(argv[i], "--write-operands")) {
            writeFile = w;
        } else if (const char* wg = FlagValue(argv[i], "--write-game-operands")) {
            writeGameFile = wg;
        } else if (std::strcmp(argv[i], "--mix-total") == 0) {
            mixTotal = true;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;

    if (!writeFile.empty() || !writeGameFile.empty()) {
        for (const auto& [file, set] : {std::pair{writeFile, GenerateMoneyOperands()},
                                        std::pair{writeGameFile, GenerateGameMoneyOperands()}}) {
            if (!file.empty() && !WriteMoneyOperands(file, set)) {
                std::fprintf(stderr, "money: cannot write %s\n", file.c_str());
                return 1;
            }
        }
        return 0;
    }
    for (auto [file, set, builtIn] : {std::tuple{&operandFile, &operands, GenerateMoneyOperands()},
                                      std::tuple{&gameOperandFile, &gameOperands, GenerateGameMoneyOperands()}}) {
        if (file->empty()) {
            *set = Load(builtIn);
            continue;
        }
        std::string error;
        const auto raw = ReadMoneyOperands(*file, error);
        if (!raw) {
            std::fprintf(stderr, "money: %s\n", error.c_str());
            return 1;
        }
        *set = Load(*raw);
    }
    if (mixTotal) {
        PrintMixTotal();
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
