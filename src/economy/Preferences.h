#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

// The tunable settings: values a remote A/B test may change, plus a few counters and
// answers that must outlive a launch. Each field is mirrored under the key of its name
// and written through: every setter rewrites all fields and flushes the store once, so
// the store equals the object whenever a setter returns.
//
// Some setters ignore a 0 (the rating, interstitial, bonus timing and VIP fields,
// `rewarded_count` and `upgrade_time_seconds`): a remote file that sends 0 keeps the
// value already held. They still save.
class Preferences {
public:
    // The settings, created and loaded from the store on first use. A new store set
    // through DataManager::SetStore makes the next call load afresh from it, so callers
    // ask for the instance each time instead of keeping the reference.
    static Preferences& Instance();
    // Drops the settings object; the next Instance() loads again.
    static void DestroyInstance();

    // The rating prompt already appeared in this launch by the play-time rule. Not stored.
    static inline bool flagRatingTimeDelay = false;

    // A second copy would hold its own values, and a setter on it would overwrite the store with
    // all of them, undoing changes made through the first.
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // Groups many setter calls (the remote settings write some thirty at launch): each
    // setter still writes its fields into the store, but the store is flushed once, when
    // the outermost batch ends, instead of once per setter.
    class Batch {
    public:
        Batch() { ++_batchDepth; }
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    int Rating_display_1() const { return rating_display_1; }
    // A 0 leaves the held value in place, so once this is nonzero no setter call can bring it back
    // to 0. Negative values are accepted.
    void SetRating_display_1(int value) { ChangeUnlessZero(rating_display_1, value); }
    int Rating_display_2() const { return rating_display_2; }
    void SetRating_display_2(int value) { ChangeUnlessZero(rating_display_2, value); }
    int Rating_display_3() const { return rating_display_3; }
    void SetRating_display_3(int value) { ChangeUnlessZero(rating_display_3, value); }
    int Rating_time_delay() const { return rating_time_delay; }
    void SetRating_time_delay(int value) { ChangeUnlessZero(rating_time_delay, value); }
    int Rating_frequency() const { return rating_frequency; }
    void SetRating_frequency(int value) { ChangeUnlessZero(rating_frequency, value); }
    int Inter_pause_after_RV() const { return inter_pause_after_RV; }
    void SetInter_pause_after_RV(int value) { ChangeUnlessZero(inter_pause_after_RV, value); }
    int Interstital_levelup() const { return interstital_levelup; }
    // Unlike the interstitial setters around it, this one stores a 0, so the setting can be
    // returned to 0 after it was set.
    void SetInterstital_levelup(int value) { Change(interstital_levelup, value); }
    int Interstitial_frequency() const { return interstitial_frequency; }
    void SetInterstitial_frequency(int value) { ChangeUnlessZero(interstitial_frequency, value); }
    int Interstitial_first_delay() const { return interstitial_first_delay; }
    void SetInterstitial_first_delay(int value) { ChangeUnlessZero(interstitial_first_delay, value); }
    int Interstitial_first_level() const { return interstitial_first_level; }
    void SetInterstitial_first_level(int value) { ChangeUnlessZero(interstitial_first_level, value); }
    int Rewarded_count() const { return rewarded_count; }
    // Replaces the count and does not add to it: the caller passes the new total. Passing 0 does
    // not reset the count, it only saves.
    void SetRewarded_count(int value) { ChangeUnlessZero(rewarded_count, value); }
    float Game_life_time() const { return game_life_time; }
    // Each call rewrites and flushes all the settings, so a caller that accumulates time should
    // pass a total now and then, not on every frame.
    void SetGame_life_time(float value) { Change(game_life_time, value); }
    float Rating_life_time() const { return rating_life_time; }
    void SetRating_life_time(float value) { Change(rating_life_time, value); }
    int Upgrade_time_seconds() const { return upgrade_time_seconds; }
    void SetUpgrade_time_seconds(int value) { ChangeUnlessZero(upgrade_time_seconds, value); }
    int Like_game() const { return like_game; }
    void SetLike_game(int value) { Change(like_game, value); }
    int Rate_game() const { return rate_game; }
    void SetRate_game(int value) { Change(rate_game, value); }
    int Gdpr_accepted() const { return gdpr_accepted; }
    void SetGdpr_accepted(int value) { Change(gdpr_accepted, value); }
    // The reference points into the settings object. A later setter changes the text behind it,
    // and it dangles once Instance() replaces the object or DestroyInstance() drops it, so copy
    // the text to keep it.
    const std::string& Launch_date() const { return launch_date; }
    // Taken by value and moved into the field, so a caller may pass a temporary without a copy, or
    // even this object's own text. An empty string is stored like any other.
    void SetLaunch_date(std::string value) { Change<std::string>(launch_date, std::move(value)); }
    const std::string& Rate_date() const { return rate_date; }
    void SetRate_date(std::string value) { Change<std::string>(rate_date, std::move(value)); }
    int Session_count() const { return session_count; }
    // Stores 0 as well, so this counter can be restarted, which SetRewarded_count does not allow.
    void SetSession_count(int value) { Change(session_count, value); }
    int Bonus_permanent_double() const { return bonus_permanent_double; }
    void SetBonus_permanent_double(int value) { Change(bonus_permanent_double, value); }
    int Bonus_timed_loop() const { return bonus_timed_loop; }
    void SetBonus_timed_loop(int value) { Change(bonus_timed_loop, value); }
    int Bonus_timed_frequency() const { return bonus_timed_frequency; }
    // The timing values keep their old number on a 0, while the loop setting above accepts it.
    void SetBonus_timed_frequency(int value) { ChangeUnlessZero(bonus_timed_frequency, value); }
    int Bonus_timed_delay() const { return bonus_timed_delay; }
    void SetBonus_timed_delay(int value) { ChangeUnlessZero(bonus_timed_delay, value); }
    int Bonus_golden() const { return bonus_golden; }
    void SetBonus_golden(int value) { Change(bonus_golden, value); }
    int Bonus_team() const { return bonus_team; }
    void SetBonus_team(int value) { Change(bonus_team, value); }
    int Bonus_speed() const { return bonus_speed; }
    void SetBonus_speed(int value) { Change(bonus_speed, value); }
    int Booster_permanent_state() const { return booster_permanent_state; }
    void SetBooster_permanent_state(int value) { Change(booster_permanent_state, value); }
    const std::string& Building_order() const { return building_order; }
    void SetBuilding_order(std::string value) { Change<std::string>(building_order, std::move(value)); }
    const std::string& Max_worker_order() const { return max_worker_order; }
    void SetMax_worker_order(std::string value) { Change<std::string>(max_worker_order, std::move(value)); }
    int Bonus_falling() const { return bonus_falling; }
    void SetBonus_falling(int value) { Change(bonus_falling, value); }
    int Falling_bonus_frequency() const { return falling_bonus_frequency; }
    // With 30 held, passing 0 keeps 30 and passing 45 replaces it; both calls save.
    void SetFalling_bonus_frequency(int value) { ChangeUnlessZero(falling_bonus_frequency, value); }
    int Bonus_vip() const { return bonus_vip; }
    // A 0 is stored here, while the other VIP setters below ignore it. Setting this to 0 therefore
    // leaves the remaining VIP numbers as they were.
    void SetBonus_vip(int value) { Change(bonus_vip, value); }
    int Bonus_vip_min_world() const { return bonus_vip_min_world; }
    void SetBonus_vip_min_world(int value) { ChangeUnlessZero(bonus_vip_min_world, value); }
    int Bonus_vip_delay() const { return bonus_vip_delay; }
    void SetBonus_vip_delay(int value) { ChangeUnlessZero(bonus_vip_delay, value); }
    int Bonus_vip_frequency() const { return bonus_vip_frequency; }
    void SetBonus_vip_frequency(int value) { ChangeUnlessZero(bonus_vip_frequency, value); }
    int Bonus_vip_min() const { return bonus_vip_min; }
    void SetBonus_vip_min(int value) { ChangeUnlessZero(bonus_vip_min, value); }
    int Bonus_vip_max() const { return bonus_vip_max; }
    void SetBonus_vip_max(int value) { ChangeUnlessZero(bonus_vip_max, value); }

private:
    // Defined in the .cpp, so the key registry and the binding types stay out of this header.
    struct Fields;

    // Private, so the only way to an object is Instance(), which loads it before returning it.
    Preferences() = default;
    void Load();
    void Save();

    // There is no test for an unchanged value: setting the same value again still writes all
    // fields and flushes. The assignment must come before Save(), which reads the fields
    // themselves.
    template <class T> void Change(T& field, T value) {
        field = std::move(value);
        Save();
    }
    // T{} is the zero of the field's type. The save lies outside the test, so an ignored 0 still
    // writes out the values held, as the class promises for every setter.
    template <class T> void ChangeUnlessZero(T& field, T value) {
        if (value != T{}) {
            field = value;
        }
        Save();
    }

    static std::unique_ptr<Preferences> _instance;
    static std::uint64_t _loadedFrom; // the store generation it was loaded from
    static inline int _batchDepth = 0;

    // These initial values last only until Load(), which Instance() runs straight after
    // construction and which assigns every field from the store call's result. The default passed
    // to that call is the registered key's, so changing a number here does not change what a fresh
    // store yields.
    int rating_display_1 = 0;
    int rating_display_2 = 0;
    int rating_display_3 = 0;
    int rating_time_delay = 0;
    int rating_frequency = 0;
    int inter_pause_after_RV = 0;
    int interstital_levelup = 0;
    int interstitial_frequency = 0;
    int interstitial_first_delay = 0;
    int interstitial_first_level = 0;
    int rewarded_count = 0;
    float game_life_time = 0.0f;
    float rating_life_time = 0.0f;
    int upgrade_time_seconds = 0;
    int like_game = 0;
    int rate_game = 0;
    int gdpr_accepted = 0;
    std::string launch_date;
    std::string rate_date;
    int session_count = 0;
    int bonus_permanent_double = 0;
    int bonus_timed_loop = 0;
    int bonus_timed_frequency = 0;
    int bonus_timed_delay = 0;
    int bonus_golden = 0;
    int bonus_team = 0;
    int bonus_speed = 0;
    int booster_permanent_state = 0;
    std::string building_order;
    std::string max_worker_order;
    // The nonzero starts here and on the next line are also overwritten by Load(); the defaults
    // used for loading come from the key registry.
    int bonus_falling = 1;
    int falling_bonus_frequency = 30;
    int bonus_vip = 0;
    int bonus_vip_min_world = 0;
    int bonus_vip_delay = 0;
    int bonus_vip_frequency = 0;
    int bonus_vip_min = 0;
    int bonus_vip_max = 0;
};
