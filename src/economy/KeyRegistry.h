#pragma once

#include "economy/StoredKey.h"

#include <span>
#include <string>
#include <string_view>

namespace engine {
class PreferenceStore;
}

// The owners of stored keys.
namespace keyowners {
inline constexpr KeyOwner savedGameState{"saved game state", "Core economy and persistence"};
inline constexpr KeyOwner tunableSettings{"tunable settings", "Core economy and persistence"};
inline constexpr KeyOwner boosterTimers{"booster timers", "Core economy and persistence"};
inline constexpr KeyOwner timedBoosters{"timed boosters", "Gameplay core"};
inline constexpr KeyOwner earningBooster{"permanent earning booster", "Boosters, bonuses and rewards"};
inline constexpr KeyOwner offlineEarnings{"offline earnings", "Boosters, bonuses and rewards"};
inline constexpr KeyOwner ornaments{"ornaments", "Buildings"};
inline constexpr KeyOwner tutorial{"tutorial", "Gameplay screen"};
inline constexpr KeyOwner ratingPrompt{"rating prompt", "Gameplay screen"};
inline constexpr KeyOwner abTesting{"A/B testing", "Remote configuration"};
inline constexpr KeyOwner consent{"consent", "Ads"};
inline constexpr KeyOwner earnedRewards{"earned rewards", "Core economy and persistence"};
inline constexpr KeyOwner notifications{"reminder notifications", "Analytics and attribution"};
inline constexpr KeyOwner windowPlacement{"window placement", "Desktop program"};
inline constexpr KeyOwner playerSettings{"player settings", "Gameplay screen"};
} // namespace keyowners

// Every key the game keeps in the preference store, with its kind, its default when
// missing and its owner. Code reads its keys through KeyRegistry::Int/Float/Text, so a
// key that is not here, or is used as another kind, does not compile.
namespace storedkeys {
using enum KeyMatch;
using namespace keyowners;
using I = std::int32_t;
using T = std::string_view;

inline constexpr StoredKey table[] = {
    // The play state, through DataManager.
    {"TotalMoney", Exact, T{}, savedGameState},
    {"TotalDiamonds_", Exact, I{0}, savedGameState},
    {"CurrentLevel", Exact, I{0}, savedGameState},
    {"CurrentLevelFillBarValue", Exact, 0.0f, savedGameState},
    {"EmployeeCurrentEarningAmount", Exact, T{}, savedGameState},
    {"EmployeeEarningUpgradeAmount", Exact, T{}, savedGameState},
    {"EmployeeSpeedUpgradeAmount", Exact, T{}, savedGameState},
    {"EmployeeCountUpgradeAmount", Exact, T{}, savedGameState},
    {"TotalEmployeesUnlocked", Exact, I{0}, savedGameState},
    {"EmployeeCurrentSpeed", Exact, 0.0f, savedGameState},
    {"CurrentWorkingIndex", Exact, I{0}, savedGameState},
    {"WorldClickIndex", Exact, I{1}, savedGameState},
    {"IsFirstTimeStart", Exact, I{0}, savedGameState},
    {"IsBoosterAvailable", Exact, I{0}, savedGameState},
    {"IsEarningBoostEnable", Exact, I{0}, savedGameState},
    {"FirstTimeFreeBooster__", Exact, I{0}, savedGameState},
    {"CurrentBrickIndex", Prefix, I{0}, savedGameState},
    {"TimeToUpgrade", Prefix, 0.0f, savedGameState},
    {"MultiplyFactor", Prefix, I{0}, savedGameState},
    {"OfflineEarningOf", Prefix, T{}, savedGameState},
    {"OfflineGemsOf", Prefix, I{0}, savedGameState},
    // Each booster timer, joined to the timer object's name.
    {"TimedRewardsTime", Prefix, T{}, boosterTimers},
    {"TimedRewardsLeft", Prefix, T{}, boosterTimers},
    {"MaxBoosterTimePref", Prefix, 0.0f, boosterTimers},
    // The list of running boosters, written by the game manager.
    {"TotalActiveBoosterCount", Exact, I{0}, timedBoosters},
    {"ActiveBoosterName", Prefix, T{}, timedBoosters},
    {"ActiveBoosterFactor", Prefix, 1.0f, timedBoosters},
    // The settings, in field order; Preferences takes its defaults from here.
    {"rating_display_1", Exact, I{70}, tunableSettings},
    {"rating_display_2", Exact, I{80}, tunableSettings},
    {"rating_display_3", Exact, I{90}, tunableSettings},
    {"rating_time_delay", Exact, I{1200}, tunableSettings},
    {"rating_frequency", Exact, I{8}, tunableSettings},
    {"inter_pause_after_RV", Exact, I{120}, tunableSettings},
    {"interstital_levelup", Exact, I{1}, tunableSettings},
    {"interstitial_frequency", Exact, I{60}, tunableSettings},
    {"interstitial_first_delay", Exact, I{60}, tunableSettings},
    {"interstitial_first_level", Exact, I{1}, tunableSettings},
    {"rewarded_count", Exact, I{0}, tunableSettings},
    {"game_life_time", Exact, 0.0f, tunableSettings},
    {"rating_life_time", Exact, 0.0f, tunableSettings},
    {"upgrade_time_seconds", Exact, I{30}, tunableSettings},
    {"like_game", Exact, I{0}, tunableSettings},
    {"rate_game", Exact, I{0}, tunableSettings},
    {"gdpr_accepted", Exact, I{0}, tunableSettings},
    {"launch_date", Exact, T{}, tunableSettings},
    {"rate_date", Exact, T{}, tunableSettings},
    {"session_count", Exact, I{0}, tunableSettings},
    {"bonus_permanent_double", Exact, I{0}, tunableSettings},
    {"bonus_timed_loop", Exact, I{0}, tunableSettings},
    {"bonus_timed_frequency", Exact, I{0}, tunableSettings},
    {"bonus_timed_delay", Exact, I{0}, tunableSettings},
    {"bonus_golden", Exact, I{0}, tunableSettings},
    {"bonus_team", Exact, I{0}, tunableSettings},
    {"bonus_speed", Exact, I{0}, tunableSettings},
    {"booster_permanent_state", Exact, I{0}, tunableSettings},
    {"building_order", Exact, T{"1,2,3,4,9,12,14"}, tunableSettings},
    {"max_worker_order", Exact, T{"20,35,50,75,95,120,150"}, tunableSettings},
    {"bonus_falling", Exact, I{1}, tunableSettings},
    {"falling_bonus_frequency", Exact, I{30}, tunableSettings},
    {"bonus_vip", Exact, I{0}, tunableSettings},
    {"bonus_vip_min_world", Exact, I{0}, tunableSettings},
    {"bonus_vip_delay", Exact, I{0}, tunableSettings},
    {"bonus_vip_frequency", Exact, I{0}, tunableSettings},
    {"bonus_vip_min", Exact, I{0}, tunableSettings},
    {"bonus_vip_max", Exact, I{0}, tunableSettings},
    // The permanent earning booster's own countdown.
    {"_boosterRewardTime", Exact, T{}, earningBooster},
    {"_boosterRewardLeft", Exact, T{}, earningBooster},
    {"_maxEarningBoosterTime", Exact, 0.0f, earningBooster},
    // The moments the game and each building were last left.
    {"sysString", Exact, T{}, offlineEarnings},
    {"", ObjectName, T{}, offlineEarnings},
    // The time away a landmark's offline balance stands for, in seconds, and the most
    // time away one welcome-back payout pays for, in hours.
    {"OfflineSecondsOf", Prefix, 0.0f, offlineEarnings},
    {"offline_max_hours", Exact, I{8}, offlineEarnings},
    // "OrnamentsOf", the building object's name, then the ornament's index.
    {"OrnamentsOf", Prefix, I{0}, ornaments},
    {"tutorial", Exact, I{0}, tutorial},
    // The tutorial's steps already seen (one bit each), so that a player who leaves
    // half-way goes on from there.
    {"tutorialSteps", Exact, I{0}, tutorial},
    {"AlreadyLikeGame", Exact, I{0}, ratingPrompt},
    {"AlreadyRated", Exact, I{0}, ratingPrompt},
    {"AbTestIsSet", Exact, I{0}, abTesting},
    {"hasAbTest", Exact, I{0}, abTesting},
    {"test_id", Exact, T{}, abTesting},
    {"panel_size", Exact, I{0}, abTesting},
    // The drawn case's letter, so that reports can name it.
    {"ab_test_case", Exact, T{}, abTesting},
    {"sdkbundle_gdpr_agreement", Exact, I{0}, consent},
    {"dayPassed", Exact, I{1}, notifications},
    // The windowed game's size, position and fullscreen state when it last closed.
    {"WindowWidth", Exact, I{0}, windowPlacement},
    {"WindowHeight", Exact, I{0}, windowPlacement},
    {"WindowHasPosition", Exact, I{0}, windowPlacement},
    {"WindowX", Exact, I{0}, windowPlacement},
    {"WindowY", Exact, I{0}, windowPlacement},
    {"WindowFullscreen", Exact, I{0}, windowPlacement},
    // The settings panel: volumes 0..1, toggles 0/1, notation 0 suffixes / 1 scientific,
    // the UI scale in percent (75..150).
    {"SettingsMusicVolume", Exact, 0.6f, playerSettings},
    {"SettingsEffectsVolume", Exact, 1.0f, playerSettings},
    {"SettingsVibration", Exact, I{1}, playerSettings},
    {"SettingsMuteOnFocusLoss", Exact, I{1}, playerSettings},
    {"SettingsNotation", Exact, I{0}, playerSettings},
    {"SettingsUiScale", Exact, I{100}, playerSettings},
    // What the player earned on the upgrade prices, applied over the tuned value.
    {"upgrade_time_earned_factor", Exact, 1.0f, earnedRewards},
};
} // namespace storedkeys

class KeyRegistry {
public:
    static std::span<const StoredKey> Entries() { return storedkeys::table; }

    // The entry that covers a key in the store: its exact entry, else the longest family
    // prefix; nullptr for keys the registry does not know (a building object's name).
    static const StoredKey* Find(std::string_view stored);

    // A registered key of the given kind, looked up while compiling.
    static consteval TypedKey<std::int32_t> Int(std::string_view key, KeyMatch match = KeyMatch::Exact);
    static consteval TypedKey<float> Float(std::string_view key, KeyMatch match = KeyMatch::Exact);
    static consteval TypedKey<std::string_view> Text(std::string_view key, KeyMatch match = KeyMatch::Exact);

    // Routes the store's wrong-kind warnings through WrongKindMessage, to the engine log.
    static void ReportWrongKinds(engine::PreferenceStore& store);
    // The store's warning, followed by the key's registered kind and owner.
    static std::string WrongKindMessage(std::string_view key, engine::PrefKind stored,
                                        engine::PrefKind asked);

private:
    static consteval const StoredKey& Lookup(std::string_view key, KeyMatch match, engine::PrefKind kind);
};

consteval const StoredKey& KeyRegistry::Lookup(std::string_view key, KeyMatch match, engine::PrefKind kind) {
    for (const StoredKey& entry : storedkeys::table) {
        if (entry.key == key && entry.match == match) {
            if (entry.Kind() != kind) {
                throw "the key is registered with another kind";
            }
            return entry;
        }
    }
    throw "the key is not in the key registry";
}

consteval TypedKey<std::int32_t> KeyRegistry::Int(std::string_view key, KeyMatch match) {
    const StoredKey& e = Lookup(key, match, engine::PrefKind::Int);
    return {e.key, std::get<std::int32_t>(e.defaultValue)};
}

consteval TypedKey<float> KeyRegistry::Float(std::string_view key, KeyMatch match) {
    const StoredKey& e = Lookup(key, match, engine::PrefKind::Float);
    return {e.key, std::get<float>(e.defaultValue)};
}

consteval TypedKey<std::string_view> KeyRegistry::Text(std::string_view key, KeyMatch match) {
    const StoredKey& e = Lookup(key, match, engine::PrefKind::String);
    return {e.key, std::get<std::string_view>(e.defaultValue)};
}
