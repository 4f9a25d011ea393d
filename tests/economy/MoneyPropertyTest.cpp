#include "MoneyFixture.h"

#include <cmath>
#include <limits>
#include <rapidcheck/gtest.h>
#include <tuple>

namespace {

// Non-negative doubles of every magnitude an amount takes, from fractions of a
// unit up to the top prefix (and past it, where normalisation stops at MAX).
rc::Gen<double> Units() {
    return rc::gen::map(
        rc::gen::tuple(rc::gen::inRange<std::int64_t>(0, std::int64_t{1} << 53), rc::gen::inRange(-3, 190)),
        [](const std::tuple<std::int64_t, int>& t) {
            return std::ldexp(static_cast<double>(std::get<0>(t)), -53) * std::pow(10.0, std::get<1>(t));
        });
}

// Whether two doubles are too close for the order of their amounts to be meaningful.
bool NearTie(double x, double y) {
    return std::fabs(x - y) <= 1e-12 * std::fmax(x, y);
}

long double Relative(long double got, long double want) {
    return want == 0 ? std::fabs(got) : std::fabs(got - want) / want;
}

RC_GTEST_PROP(MoneyProperties, BuildingNormalisesAndKeepsTheAmount, ()) {
    const double x = *Units();
    const Money m(x);
    if (m.moneyPrefix == MoneyPrefix::EMPTY) {
        RC_ASSERT(m.value < 1000.0);
    } else if (m.moneyPrefix == MoneyPrefix::MAX) {
        RC_ASSERT(m.value >= 1.0);
    } else {
        RC_ASSERT(m.value >= 1.0);
        RC_ASSERT(m.value < 1000.0);
    }
    RC_ASSERT(Relative(ReferenceUnits(m), x) < 1e-15L);
}

RC_GTEST_PROP(MoneyProperties, NormalisedAmountsCompareLikeTheirUnits, ()) {
    const double x = *Units();
    const double y = *Units();
    RC_PRE(x == y || !NearTie(x, y));
    const Money a(x);
    const Money b(y);
    RC_ASSERT(Money::Greater(a, b) == (x > y));
    RC_ASSERT(Money::Less(a, b) == (x < y));
    RC_ASSERT(Money::GreaterorEqual(a, b) == (x >= y));
    // CanMinus decides on prefixes and mantissas only, and must agree.
    RC_ASSERT(Money::CanMinus(a, b) == (x >= y));
}

RC_GTEST_PROP(MoneyProperties, AddingThenTakingBackStaysWithinRounding, ()) {
    const double x = *Units();
    const double y = *Units();
    Money sum = Money::Add(Money(x), Money(y));
    const Money taken(y);
    RC_ASSERT(Money::CanMinus(sum, taken));
    sum - taken;
    // Each step rounds to a double: a few units in the last place of the sum.
    const long double slack = 1e-14L * (static_cast<long double>(x) + y);
    RC_ASSERT(std::fabs(ReferenceUnits(sum) - x) <= slack);
    RC_ASSERT(engine::EngineLog().Count("Exception") == 0u);
}

} // namespace
