#pragma once

#include "remoteconfig/DefaultValues.h"
#include "remoteconfig/TestData.h"

#include <array>
#include <optional>
#include <string>

// Ad units for another platform; read with the file and used by nothing.
struct CustomAdsUnits {
    std::optional<std::string> ios_fs;
    std::optional<std::string> ios_rv;
};

// The whole A/B file: defaults for everyone and up to twelve cases A to L.
struct RootObject {
    static constexpr int kCaseLetters = 12;

    CustomAdsUnits custom_ads_units;
    ::DefaultValues DefaultValues;
    // A to L in order; a letter absent from the file is an all-empty case.
    std::array<TestData, kCaseLetters> ABTests;

    static char Letter(int index) { return static_cast<char>('A' + index); }
};
