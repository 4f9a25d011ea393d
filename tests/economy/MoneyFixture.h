#pragma once

#include "economy/Money.h"
#include "engine/Locale.h"
#include "engine/Log.h"

#include <cmath>
#include <gtest/gtest.h>

// Money tests start with an empty engine log and a decimal point, whatever the
// locale of the machine running them.
class MoneyFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetDecimalSeparator('.');
        engine::EngineLog().Clear();
    }
    void TearDown() override { engine::ResetDecimalSeparator(); }
};

// The amount in units, computed apart from the code under test.
inline long double ReferenceUnits(const Money& m) {
    return static_cast<long double>(m.value) * std::pow(1000.0L, static_cast<int>(m.moneyPrefix));
}
