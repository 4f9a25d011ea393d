#pragma once

// The part of the upgrade price base that the player earned (the prestige reward lowers
// it), kept apart from the tuned value that remote settings write. The remote settings
// rewrite `upgrade_time_seconds` at launch for users not yet drawn; they pass their value
// through Apply, so an earned reduction survives every relaunch.
class EarnedUpgradeTime {
public:
    // The stored factor, 1 until something is earned.
    static float Factor();
    // The tuned seconds with the earned factor on top, rounded, never below 1.
    static int Apply(int tunedSeconds);
    // Multiplies the earned factor (0.8 for the prestige reward), stores it and lowers
    // `Preferences::Upgrade_time_seconds` to match.
    static void Earn(float multiplier);
};
