/*
 * Checks how Preferences and the store behind it stay in step: defaults from an empty store,
 * stored values over defaults, and setters that write the whole set of settings through and flush
 * it. The fixture gives each test a new store and leaves no Preferences instance behind, and
 * Instance() loads from whichever store DataManager holds. The tests then look into the store
 * directly, or reopen it to see what survived. A table of setter and getter pairs lets one test
 * put the numeric settings through the same steps.
 */
#include "SavedStateFixture.h"
#include "economy/KeyRegistry.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using PreferencesTest = SavedStateFixture;

TEST_F(PreferencesTest, AnEmptyStoreGivesTheBuiltInDefaults) {
    const Preferences& p = Preferences::Instance();
    EXPECT_EQ(p.Upgrade_time_seconds(), 30);
    EXPECT_EQ(p.Building_order(), "1,2,3,4,9,12,14");
    EXPECT_EQ(p.Max_worker_order(), "20,35,50,75,95,120,150");
    EXPECT_EQ(p.Bonus_falling(), 1);
    EXPECT_EQ(p.Falling_bonus_frequency(), 30);
    EXPECT_EQ(p.Rating_display_1(), 70);
    EXPECT_EQ(p.Rating_display_2(), 80);
    EXPECT_EQ(p.Rating_display_3(), 90);
    EXPECT_EQ(p.Rating_time_delay(), 1200);
    EXPECT_EQ(p.Rating_frequency(), 8);
    EXPECT_EQ(p.Interstitial_frequency(), 60);
    EXPECT_EQ(p.Interstitial_first_delay(), 60);
    EXPECT_EQ(p.Interstitial_first_level(), 1);
    EXPECT_EQ(p.Interstital_levelup(), 1);
    EXPECT_EQ(p.Inter_pause_after_RV(), 120);
    EXPECT_EQ(p.Rewarded_count(), 0);
    EXPECT_EQ(p.Game_life_time(), 0.0f);
    EXPECT_EQ(p.Launch_date(), "");
    EXPECT_EQ(p.Rate_date(), "");
    EXPECT_EQ(p.Bonus_vip(), 0);
    EXPECT_EQ(p.Bonus_vip_max(), 0);
    EXPECT_FALSE(Preferences::flagRatingTimeDelay);
    // Reading creates nothing in the store.
    EXPECT_EQ(store->PendingChanges(), 0u);
    // The getter for this key was read above and gave 70, so a load that wrote its defaults back
    // would show here.
    EXPECT_FALSE(store->HasKey("rating_display_1"));
}

// The values go in before the first Instance() call, so the load finds them. Three keys are stored
// and rating_display_1 is not, yet it still reads 70: defaults are filled in key by key, not only
// when the store is empty.
TEST_F(PreferencesTest, StoredValuesReplaceTheDefaults) {
    store->SetString("building_order", "4,1,2");
    store->SetInt("interstitial_frequency", 90);
    store->SetFloat("game_life_time", 3600.5f);
    const Preferences& p = Preferences::Instance();
    EXPECT_EQ(p.Building_order(), "4,1,2");
    EXPECT_EQ(p.Interstitial_frequency(), 90);
    // 3600.5 has an exact float form, so plain equality holds after the trip through the store.
    EXPECT_EQ(p.Game_life_time(), 3600.5f);
    EXPECT_EQ(p.Rating_display_1(), 70);
}

// After any setter the store holds every setting, under its own name and kind, flushed.
TEST_F(PreferencesTest, OneSetterWritesEverySettingThroughInOneFlush) {
    Preferences& p = Preferences::Instance();
    p.SetBonus_vip_delay(45);
    EXPECT_EQ(store->PendingChanges(), 0u);

    int settings = 0;
    // The registry decides which keys are expected here, so a setting registered under this owner
    // but not written by the setter fails the kind check below.
    for (const StoredKey& e : KeyRegistry::Entries()) {
        if (e.owner != keyowners::tunableSettings) {
            continue;
        }
        ++settings;
        // An ASSERT, because the typed reads below mean something only when the key exists with
        // the registered kind.
        ASSERT_EQ(store->KindOf(e.key), e.Kind()) << e.key;
        if (e.key == "bonus_vip_delay") {
            EXPECT_EQ(store->GetInt(e.key, -1), 45);
        } else if (e.Kind() == engine::PrefKind::Int) {
            EXPECT_EQ(store->GetInt(e.key, -1), std::get<std::int32_t>(e.defaultValue)) << e.key;
        } else if (e.Kind() == engine::PrefKind::Float) {
            EXPECT_EQ(store->GetFloat(e.key, -1.0f), std::get<float>(e.defaultValue)) << e.key;
        } else {
            // The fallback differs from empty text, so a missing key cannot pass for a setting
            // whose default is empty.
            EXPECT_EQ(store->GetString(e.key, "?"), std::get<std::string_view>(e.defaultValue)) << e.key;
        }
    }
    // The 34 rows of NumericSettings() and the four texts read in the first test make 38. The
    // total also catches a loop that matched no entry and so checked nothing; adding a setting
    // means raising it.
    EXPECT_EQ(settings, 38);

    Reopen();
    EXPECT_EQ(Preferences::Instance().Bonus_vip_delay(), 45);
}

// Both functions deal in int, so int and float settings can share one loop. ignoresZero tells
// whether setting 0 leaves the earlier value standing.
struct NumericSetting {
    std::string key;
    bool ignoresZero;
    std::function<void(Preferences&, int)> set;
    std::function<int(const Preferences&)> get;
};

// The first argument becomes the store key as text, the second is pasted into the method names:
// like_game with Like_game gives the key "like_game", SetLike_game(v) and Like_game(). The first
// must therefore match the stored spelling exactly, as interstital_levelup does.
#define INT_SETTING(field, Field, ignores)                                                                   \
    NumericSetting {                                                                                         \
#field, ignores,                                                                                     \
            [](Preferences & p, int v) { p.Set##Field(v); }, [](const Preferences& p) { return p.Field(); }  \
    }
// The zero flag is fixed at false because the float setters take a 0. The casts lose nothing for
// the 7 and 0 the test uses.
#define FLOAT_SETTING(field, Field)                                                                            \
    NumericSetting {                                                                                           \
#field, false,                                                                                         \
            [](Preferences & p,                                                                                \
               int v) { p.Set##Field(static_cast<float>(v)); },                                                \
                                                             [](const Preferences&                             \
                                                                    p) { return static_cast<int>(p.Field()); } \
    }

// A numeric setting left out of this table is skipped by the zero test without any failure, so a
// new one needs a row here.
std::vector<NumericSetting> NumericSettings() {
    return {
        INT_SETTING(rating_display_1, Rating_display_1, true),
        INT_SETTING(rating_display_2, Rating_display_2, true),
        INT_SETTING(rating_display_3, Rating_display_3, true),
        INT_SETTING(rating_time_delay, Rating_time_delay, true),
        INT_SETTING(rating_frequency, Rating_frequency, true),
        INT_SETTING(inter_pause_after_RV, Inter_pause_after_RV, true),
        INT_SETTING(interstital_levelup, Interstital_levelup, false),
        INT_SETTING(interstitial_frequency, Interstitial_frequency, true),
        INT_SETTING(interstitial_first_delay, Interstitial_first_delay, true),
        INT_SETTING(interstitial_first_level, Interstitial_first_level, true),
        INT_SETTING(rewarded_count, Rewarded_count, true),
        FLOAT_SETTING(game_life_time, Game_life_time),
        FLOAT_SETTING(rating_life_time, Rating_life_time),
        INT_SETTING(upgrade_time_seconds, Upgrade_time_seconds, true),
        INT_SETTING(like_game, Like_game, false),
        INT_SETTING(rate_game, Rate_game, false),
        INT_SETTING(gdpr_accepted, Gdpr_accepted, false),
        INT_SETTING(session_count, Session_count, false),
        INT_SETTING(bonus_permanent_double, Bonus_permanent_double, false),
        INT_SETTING(bonus_timed_loop, Bonus_timed_loop, false),
        INT_SETTING(bonus_timed_frequency, Bonus_timed_frequency, true),
        INT_SETTING(bonus_timed_delay, Bonus_timed_delay, true),
        INT_SETTING(bonus_golden, Bonus_golden, false),
        INT_SETTING(bonus_team, Bonus_team, false),
        INT_SETTING(bonus_speed, Bonus_speed, false),
        INT_SETTING(booster_permanent_state, Booster_permanent_state, false),
        INT_SETTING(bonus_falling, Bonus_falling, false),
        INT_SETTING(falling_bonus_frequency, Falling_bonus_frequency, true),
        INT_SETTING(bonus_vip, Bonus_vip, false),
        INT_SETTING(bonus_vip_min_world, Bonus_vip_min_world, true),
        INT_SETTING(bonus_vip_delay, Bonus_vip_delay, true),
        INT_SETTING(bonus_vip_frequency, Bonus_vip_frequency, true),
        INT_SETTING(bonus_vip_min, Bonus_vip_min, true),
        INT_SETTING(bonus_vip_max, Bonus_vip_max, true),
    };
}

TEST_F(PreferencesTest, ABatchFlushesOnceWhenTheOutermostBatchEnds) {
    Preferences& p = Preferences::Instance();
    {
        // A batch lasts as long as its scope. The inner one ends first and must not flush, which
        // the pending changes below show; the flush belongs to the end of this one.
        Preferences::Batch outer;
        p.SetBonus_vip_delay(45);
        {
            Preferences::Batch inner;
            p.SetInterstitial_frequency(90);
        }
        EXPECT_GT(store->PendingChanges(), 0u) << "still inside the outer batch";
        EXPECT_EQ(p.Interstitial_frequency(), 90);
    }
    EXPECT_EQ(store->PendingChanges(), 0u);
    Reopen();
    // With the instance gone and the store reopened, 45 and 90 can only come from what the outer
    // batch flushed.
    Preferences::DestroyInstance();
    EXPECT_EQ(Preferences::Instance().Bonus_vip_delay(), 45);
    EXPECT_EQ(Preferences::Instance().Interstitial_frequency(), 90);
}

TEST_F(PreferencesTest, SomeSettersIgnoreAZeroButEverySetterSaves) {
    Preferences& p = Preferences::Instance();
    for (const auto& s : NumericSettings()) {
        s.set(p, 7);
        // This must follow the set to 7, whose own flush would otherwise carry it away. Left
        // pending, it shows that the set to 0 flushes even when it changes no setting.
        store->SetInt("unrelated", 1); // something waiting for the next flush
        s.set(p, 0);
        // With 7 then 0, interstitial_frequency stays at 7 while like_game becomes 0.
        EXPECT_EQ(s.get(p), s.ignoresZero ? 7 : 0) << s.key;
        EXPECT_EQ(store->PendingChanges(), 0u) << s.key << ": the setter flushed";
        // The kind picks the getter, and the fallback of -1 can match neither 7 nor 0, so a
        // missing key fails the comparison.
        const float stored = store->KindOf(s.key) == engine::PrefKind::Float
                                 ? store->GetFloat(s.key, -1.0f)
                                 : static_cast<float>(store->GetInt(s.key, -1));
        EXPECT_EQ(stored, static_cast<float>(s.get(p))) << s.key;
    }
    // Zero from a fresh default: the remote file cannot wipe a default either.
    Preferences::DestroyInstance();
    // The loop left 7 in many keys, so the store is emptied before the next Instance() loads;
    // otherwise the setting would start from 7 and not from its default of 60.
    store->DeleteAll();
    Preferences& fresh = Preferences::Instance();
    fresh.SetInterstitial_frequency(0);
    EXPECT_EQ(fresh.Interstitial_frequency(), 60);
    // The ignored 0 still triggers a save, so the default itself is now in the store.
    EXPECT_EQ(store->GetInt("interstitial_frequency", -1), 60);
}

TEST_F(PreferencesTest, TextSettersStoreEvenAnEmptyText) {
    Preferences& p = Preferences::Instance();
    p.SetBuilding_order("2,1");
    p.SetLaunch_date("12/23/2026 08:00:00");
    EXPECT_EQ(store->GetString("building_order", ""), "2,1");
    EXPECT_EQ(store->GetString("launch_date", ""), "12/23/2026 08:00:00");
    // Unlike the numeric setters that skip 0, a text setter takes the empty value as a real one.
    // The "?" fallback below tells a stored empty text from a missing key.
    p.SetBuilding_order("");
    EXPECT_EQ(p.Building_order(), "");
    EXPECT_EQ(store->GetString("building_order", "?"), "");
}

TEST_F(PreferencesTest, ARestartKeepsTheRewardedCount) {
    Preferences::Instance().SetRewarded_count(5);
    // Dropping the instance before reopening leaves the store file as the only place the 5 can
    // come from.
    Preferences::DestroyInstance();
    Reopen();
    EXPECT_EQ(Preferences::Instance().Rewarded_count(), 5);
}

// Instance() must notice that the store has changed without a DestroyInstance() call: it reads 11
// from the second store, then 4 again from the first, which also shows that the switch wrote
// nothing across.
TEST_F(PreferencesTest, ANewStoreIsLoadedAfresh) {
    Preferences::Instance().SetSession_count(4);
    auto other = engine::PreferenceStore::InMemory();
    other->SetInt("session_count", 11);
    DataManager::SetStore(other.get());
    EXPECT_EQ(Preferences::Instance().Session_count(), 11);
    // SetStore() is handed a bare pointer and `other` dies at the end of this body, before
    // TearDown() runs, so the fixture's store goes back in first.
    DataManager::SetStore(store.get());
    EXPECT_EQ(Preferences::Instance().Session_count(), 4);
}

} // namespace
