// Money arithmetic against plain doubles (the floor), and the machine-readable
// runs that bench/money-vs-peer compares with a generic big-number library.
//
//   money [benchmark flags]            benchmarks on the built-in seeded operands
//   money --operands=FILE [flags]      the same on the operands of FILE
//   money --write-operands=FILE        writes the built-in operands and exits
//   money --operands=FILE --mix-total  runs the brick mix once and prints its total as JSON

#include "MoneyOperands.h"

#include "economy/Money.h"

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

// One step of a placed brick: earn, then see whether the next price is affordable.
struct BrickMix {
    Money totalMoney;
    std::size_t affordable = 0;

    void Step(std::size_t i) {
        totalMoney = Money::Add(totalMoney, Money::Multiply(operands.amounts[i], operands.factors[i]));
        affordable += Money::CanMinus(totalMoney, operands.amounts[(i + 1) & mask]) ? 1 : 0;
    }
};

// Passes of the check run; the peer runs the same count.
constexpr int mixPasses = 16;

void PrintMixTotal() {
    BrickMix mix;
    for (int pass = 0; pass < mixPasses; ++pass) {
        for (std::size_t i = 0; i < moneyOperandCount; ++i) {
            mix.Step(i);
        }
    }
    std::printf("{\"total\":%s,\"affordable\":%zu,\"steps\":%zu}\n", mix.totalMoney.ToJson().c_str(), mix.affordable,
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
    BrickMix mix;
    std::size_t i = 0;
    for (auto _ : state) {
        mix.Step(i);
        i = (i + 1) & mask;
    }
    const std::size_t affordable = mix.affordable;
    benchmark::DoNotOptimize(affordable);
}

void BrickMixDouble(benchmark::State& state) {
    double totalMoney = 0.0;
    std::size_t affordable = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        totalMoney = totalMoney + operands.units[i] * operands.factors[i];
        affordable += totalMoney >= operands.units[(i + 1) & mask] ? 1 : 0;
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
