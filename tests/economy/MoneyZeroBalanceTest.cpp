/*
 * Spends balances down to exactly nothing and checks that the prefix returns to EMPTY too, since a
 * zero still marked M could pass for more than a price in K when prefixes are compared.
 */
#include "economy/Money.h"

#include <gtest/gtest.h>

namespace {

// Spending a whole balance must leave a balance that cannot pay for anything.
TEST(MoneyZeroBalance, SpendingEverythingLeavesNothingToSpend) {
    struct Case {
        Money balance;
        Money price;
        Money next;
    };
    const Case cases[] = {
        {Money(1000.0), Money(1000.0), Money(658.0)},
        {Money(2.5, MoneyPrefix::M), Money(2.5, MoneyPrefix::M), Money(1.0, MoneyPrefix::K)},
        {Money(420.0), Money(420.0), Money(1.0)},
    };
    for (const Case& c : cases) {
        Money balance = c.balance;
        ASSERT_TRUE(Money::CanMinus(balance, c.price));
        // The result is dropped because operator- changes balance itself.
        balance - c.price;
        EXPECT_EQ(balance.value, 0.0);
        EXPECT_EQ(balance.moneyPrefix, MoneyPrefix::EMPTY);
        EXPECT_FALSE(Money::CanMinus(balance, c.next)) << c.next.ToString();
        EXPECT_EQ(balance.ToString(), "0");
    }
}

} // namespace
