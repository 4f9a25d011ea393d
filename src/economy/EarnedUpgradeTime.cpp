#include "economy/EarnedUpgradeTime.h"

#include "economy/DataManager.h"
#include "economy/KeyRegistry.h"
#include "economy/Preferences.h"
#include "engine/PreferenceStore.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr auto factorKey = KeyRegistry::Float("upgrade_time_earned_factor");

// A stored factor outside (0, 1] was never written by the game; read it as nothing earned.
float Sane(float f) {
    return std::isfinite(f) && f > 0.0f && f <= 1.0f ? f : 1.0f;
}
} // namespace

float EarnedUpgradeTime::Factor() {
    return Sane(DataManager::Store().GetFloat(factorKey.key, factorKey.def));
}

int EarnedUpgradeTime::Apply(int tunedSeconds) {
    if (tunedSeconds <= 0) {
        return tunedSeconds; // the setter keeps the held value for a 0
    }
    const double scaled = std::round(static_cast<double>(tunedSeconds) * Factor());
    return std::max(1, static_cast<int>(scaled));
}

void EarnedUpgradeTime::Earn(float multiplier) {
    const float before = Factor();
    const float after = Sane(before * multiplier);
    Preferences& settings = Preferences::Instance();
    // The tuned value under the factor held so far, so that rounding never drifts.
    const int tuned = static_cast<int>(std::lround(settings.Upgrade_time_seconds() / static_cast<double>(before)));
    DataManager::Store().SetFloat(factorKey.key, after);
    settings.SetUpgrade_time_seconds(Apply(tuned)); // flushes the factor with it
}
