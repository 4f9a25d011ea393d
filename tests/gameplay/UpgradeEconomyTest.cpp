/*
 * Pins down what upgrade purchases, brick income and spending do to the game manager's balance,
 * prices, divisors and maximum marks. The tests call the game manager directly and read its fields
 * afterwards, while a listener counts money events in moneyEvents. A refused press shows as an
 * unchanged balance, in some tests also as an unchanged event count. SetUp provides plenty of cash
 * and room for workers; tests about a limit or an exact balance set their own values first.
 */
#include "economy/EventManagerScript.h"
#include "support/BuildingFixture.h"
#include "workers/EmployeeSpawner.h"

#include <gtest/gtest.h>

namespace {

class UpgradeEconomy : public BuildingFixture {
protected:
    void SetUp() override {
        // The base goes first, since the lines below already use its world and gm.
        BuildingFixture::SetUp();
        spawner = &world.CreateObject("Spawner").AddComponent<Managers::EmployeeSpawner>();
        // Above the 100 workers that the longest run of count purchases here reaches, so the limit
        // stays out of the way unless a test lowers it.
        spawner->MaxEmployeesSpawn = 200;
        gm->totalMoney = Money(1.0, MoneyPrefix::T);
        listener = Managers::EventManagerScript::OnMoneyUpdated.Add([this] { ++moneyEvents; });
    }
    void TearDown() override {
        // The event is static and outlives the fixture. Left registered, the lambda would be
        // called by later tests with a `this` that no longer exists.
        Managers::EventManagerScript::OnMoneyUpdated.Remove(listener);
        BuildingFixture::TearDown();
    }
    Managers::EmployeeSpawner* spawner = nullptr;
    int moneyEvents = 0;
    Managers::GameEvent::ListenerId listener{};
};

// The prices of the worked example with the built-in values.
TEST_F(UpgradeEconomy, EarningThenSpeedPricesFollowTheMoneyPerBrick) {
    gm->UpdateEmployeeEarning();
    EXPECT_FLOAT_EQ(gm->timeToUpdateEarningFactor(), 11.2999992f);
    EXPECT_NEAR(gm->_multiplyFactor, 2.6548674f, 1e-6);
    // The price is the 500 a brick paid before this purchase times the factor: 500 * 2.6548674 =
    // 1327.43. It is held in thousands, hence the * 1000.
    EXPECT_NEAR(gm->currentEarningUpgradePrice().value * 1000.0, 1327.43, 0.01);
    EXPECT_EQ(gm->currentEarningUpgradePrice().ToString(), "1.3K");
    EXPECT_EQ(gm->currentEarningAmount.ToString(), "520");
    EXPECT_EQ(gm->earningIndex(), 2);

    gm->UpdateEmployeeEarning();
    EXPECT_EQ(gm->currentEarningUpgradePrice().ToString(), "2.8K");
    EXPECT_EQ(gm->currentEarningAmount.ToString(), "540");
    EXPECT_EQ(gm->earningIndex(), 3);

    gm->UpdateEmployeeSpeed();
    EXPECT_NEAR(gm->_multiplyFactor, 2.6315789f, 1e-6);
    // Speed is priced from the raised money per brick: 540 * 2.6315789 = 1421, shown as 1.4K.
    EXPECT_EQ(gm->currentSpeedUpgradePrice().ToString(), "1.4K");
    EXPECT_FLOAT_EQ(gm->employeeSpeed, 2.1f);
    EXPECT_EQ(gm->speedIndex(), 2);
    EXPECT_FLOAT_EQ(gm->timeToUpdateSpeedFactor(), 11.3f);
    // One event for each of the three purchases.
    EXPECT_EQ(moneyEvents, 3);
}

TEST_F(UpgradeEconomy, PurchasesTakeTheOldPriceFromTheBalance) {
    gm->totalMoney = Money(10000.0);
    // A price set by hand tells the old price from the new: 10000 - 1500 leaves 8.5K only if the
    // charge is made before the purchase works out the next price.
    gm->currentEarningUpgradePrice() = Money(1500.0);
    gm->UpdateEmployeeEarning();
    EXPECT_EQ(gm->totalMoney.ToString(), "8.5K");
}

TEST_F(UpgradeEconomy, DivisorsStopJustUnderTheirFloorAfter94Purchases) {
    for (int i = 0; i < 94; ++i) {
        gm->UpdateEmployeeCount();
    }
    EXPECT_FLOAT_EQ(gm->timeToUpdateCountFactor(), 1.99999273f);
    for (int i = 0; i < 5; ++i) {
        gm->UpdateEmployeeCount();
    }
    // Once under 2 the divisor stays put, while the index and the workers go on rising: 1 at the
    // start plus 99 purchases makes 100.
    EXPECT_FLOAT_EQ(gm->timeToUpdateCountFactor(), 1.99999273f);
    EXPECT_EQ(gm->countIndex(), 100);
    EXPECT_EQ(gm->_totalEmployeesUnlocked, 100);
}

// The 41st speed purchase still goes through (5.9999962 is below 6) and passes the
// maximum; only the next press marks it, and takes no cash.
TEST_F(UpgradeEconomy, TheFortyFirstSpeedPurchasePassesTheMaximum) {
    for (int i = 0; i < 40; ++i) {
        gm->UpdateEmployeeSpeed();
    }
    // Forty steps of 0.1 from 2 would make exactly 6; single-precision rounding leaves the sum
    // just short of it.
    EXPECT_FLOAT_EQ(gm->employeeSpeed, 5.9999962f);
    gm->UpdateEmployeeSpeed();
    EXPECT_FLOAT_EQ(gm->employeeSpeed, 6.0999961f);
    EXPECT_FALSE(gm->IsSpeedMax());
    // Compared as JSON because ToString shortens its figures (1327.43 becomes 1.3K), so a small
    // charge against a balance near 1 T would not show.
    const std::string before = gm->totalMoney.ToJson();
    const int events = moneyEvents;
    gm->UpdateEmployeeSpeed();
    EXPECT_TRUE(gm->IsSpeedMax());
    EXPECT_EQ(gm->totalMoney.ToJson(), before);
    EXPECT_EQ(moneyEvents, events);
}

TEST_F(UpgradeEconomy, TheLastWorkerMarksTheMaximumAndAFurtherPressTakesNothing) {
    // Starting from one worker, two purchases reach 3. The second sets the mark at once, unlike
    // speed, where it takes one more press.
    spawner->MaxEmployeesSpawn = 3;
    gm->UpdateEmployeeCount();
    EXPECT_FALSE(gm->IsEmployeeCountMax());
    gm->UpdateEmployeeCount();
    EXPECT_TRUE(gm->IsEmployeeCountMax());
    const std::string before = gm->totalMoney.ToJson();
    gm->UpdateEmployeeCount();
    EXPECT_EQ(gm->_totalEmployeesUnlocked, 3);
    EXPECT_EQ(gm->totalMoney.ToJson(), before);
}

TEST_F(UpgradeEconomy, BricksPayByTheirKind) {
    struct Case {
        float permanent;
        bool golden;
        const char* pays;
    };
    // The golden bonus is added, not multiplied: 500 + 2000 gives 2.5K, and with the permanent
    // factor 2 it is 1000 + 2000 = 3.0K rather than 5.0K.
    for (const Case c : {Case{1.0f, false, "500"}, Case{2.0f, false, "1.0K"}, Case{1.0f, true, "2.5K"},
                         Case{2.0f, true, "3.0K"}}) {
        // Emptied for each case, so that the balance afterwards is the pay of one brick.
        gm->totalMoney = Money();
        gm->permanentEarningFactor = c.permanent;
        if (c.golden) {
            gm->GiveGoldenBrickReward();
        }
        driver.StepFrames(1);
        gm->UpdateMoney();
        EXPECT_EQ(gm->totalMoney.ToString(), c.pays) << c.permanent << " golden " << c.golden;
        driver.RunFor(31.0); // the golden bricks end
        EXPECT_FALSE(gm->UseGoldenBrick());
    }
}

TEST_F(UpgradeEconomy, SpendingChecksTheBalanceGemsDoNot) {
    gm->totalMoney = Money(100.0);
    const int events = moneyEvents;
    // One more than the balance: the request is refused whole, with no partial charge and no
    // event.
    gm->DetectMoney(Money(101.0));
    EXPECT_EQ(gm->totalMoney.ToString(), "100");
    EXPECT_EQ(moneyEvents, events);
    gm->DetectMoney(Money(40.0));
    EXPECT_EQ(gm->totalMoney.ToString(), "60");
    EXPECT_EQ(moneyEvents, events + 1);
    // Amounts with different prefixes are added by their worth: 60 + 1500 = 1560, shown as 1.6K.
    gm->UpdateMoney(Money(1.5, MoneyPrefix::K));
    EXPECT_EQ(gm->totalMoney.ToString(), "1.6K");

    gm->totalDiamonds = 25;
    gm->DetectDiamonds(10);
    EXPECT_EQ(gm->totalDiamonds, 15);
    gm->UpdateDiamonds(10);
    EXPECT_EQ(gm->totalDiamonds, 25);
}

} // namespace
