// Money arithmetic against plain doubles (the floor), and the machine-readable
// runs that bench/money-vs-peer compares with a generic big-number library.
//
//   money [benchmark flags]            benchmarks on the built-in seeded operands
//   money --operands=FILE [flags]      the same on the operands of FILE
//   money --write-operands=FILE        writes the built-in operands and exits
//   money --operands=FILE --mix-total  runs the brick mix once and prints its total as JSON

#include "economy/Money.h"

#include "MoneyOperands.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t mask = moneyOperandCount - 1;

struct Operands {
    std::vector<Money> amounts;
    std::vector<double> units;
    std::vector<double> factors;
};

Operands operands;

void Load(const std::vector<MoneyOperand>& raw) {
    operands = {};
    for (std::size_t i = 0; i < moneyOperandCount; ++i) {
        const MoneyOperand& o = raw[i % raw.size()];
        const Money m(o.mantissa, static_cast<MoneyPrefix>(o.prefix));
        operands.amounts.push_back(m);
        operands.units.push_back(o.mantissa * std::pow(1000.0, o.prefix));
        operands.factors.push_back(o.factor);
    }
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

void PrintMixTotal() {
    Money totalMoney;
    std::size_t affordable = 0;
    for (int pass = 0; pass < mixPasses; ++pass) {
        for (std::size_t i = 0; i < moneyOperandCount; ++i) {
            BrickStep(totalMoney, affordable, operands.amounts.data(), operands.factors.data(), i);
        }
    }
    std::printf("{\"total\":%s,\"affordable\":%zu,\"steps\":%zu}\n", totalMoney.ToJson().c_str(), affordable,
                mixPasses * moneyOperandCount);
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

void BrickMixMoney(benchmark::State& state) {
    const Money* amounts = operands.amounts.data();
    const double* factors = operands.factors.data();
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

void BrickMixDouble(benchmark::State& state) {
    const double* units = operands.units.data();
    const double* factors = operands.factors.data();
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
BENCHMARK(BrickMixMoney);
BENCHMARK(BrickMixDouble);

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
    std::string writeFile;
    bool mixTotal = false;
    // Our flags are taken out; the rest goes to Google Benchmark.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (const char* v = FlagValue(argv[i], "--operands")) {
            operandFile = v;
        } else if (const char* w = FlagValue(argv[i], "--write-operands")) {
            writeFile = w;
        } else if (std::strcmp(argv[i], "--mix-total") == 0) {
            mixTotal = true;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;

    if (!writeFile.empty()) {
        if (!WriteMoneyOperands(writeFile, GenerateMoneyOperands())) {
            std::fprintf(stderr, "money: cannot write %s\n", writeFile.c_str());
            return 1;
        }
        return 0;
    }
    if (operandFile.empty()) {
        Load(GenerateMoneyOperands());
    } else {
        std::string error;
        const auto raw = ReadMoneyOperands(operandFile, error);
        if (!raw) {
            std::fprintf(stderr, "money: %s\n", error.c_str());
            return 1;
        }
        Load(*raw);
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
