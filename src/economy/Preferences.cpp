/*
 * Maps the settings object onto the key-value store through one table that pairs each stored field
 * with its typed key. Instance() builds the object and fills it through Load(); the setters end in
 * Save(), which walks the same table in the other direction, so a field without a row is neither
 * read nor written. Batches share a static depth counter: while it is above zero, Save() puts
 * values into the store but leaves the flush to the destructor of the outermost batch.
 */
#include "economy/Preferences.h"

#include "economy/DataManager.h"
#include "economy/KeyRegistry.h"
#include "engine/PreferenceStore.h"

#include <type_traits>
#include <variant>

std::unique_ptr<Preferences> Preferences::_instance;
// The starting 0 never decides anything: Instance() tests for a missing object first and sets this
// whenever it creates one.
std::uint64_t Preferences::_loadedFrom = 0;

// Every field with its registered key, in field order.
struct Preferences::Fields {
    // Holds a pointer to member rather than an address, so one constant table serves whichever
    // Preferences object currently exists.
    template <class Key, class Member> struct Binding {
        Key key;
        Member member;
    };
    using IntField = Binding<TypedKey<std::int32_t>, int Preferences::*>;
    using FloatField = Binding<TypedKey<float>, float Preferences::*>;
    using TextField = Binding<TypedKey<std::string_view>, std::string Preferences::*>;
    using Field = std::variant<IntField, FloatField, TextField>;

    // The returned span views static storage, so it stays valid after the call.
    static std::span<const Field> All() {
        // Being constexpr, the table needs each KeyRegistry lookup to be a constant expression;
        // one that cannot be evaluated at compile time stops the build.
        static constexpr Field fields[] = {
            IntField{KeyRegistry::Int("rating_display_1"), &Preferences::rating_display_1},
            IntField{KeyRegistry::Int("rating_display_2"), &Preferences::rating_display_2},
            IntField{KeyRegistry::Int("rating_display_3"), &Preferences::rating_display_3},
            IntField{KeyRegistry::Int("rating_time_delay"), &Preferences::rating_time_delay},
            IntField{KeyRegistry::Int("rating_frequency"), &Preferences::rating_frequency},
            IntField{KeyRegistry::Int("inter_pause_after_RV"), &Preferences::inter_pause_after_RV},
            IntField{KeyRegistry::Int("interstital_levelup"), &Preferences::interstital_levelup},
            IntField{KeyRegistry::Int("interstitial_frequency"), &Preferences::interstitial_frequency},
            IntField{KeyRegistry::Int("interstitial_first_delay"), &Preferences::interstitial_first_delay},
            IntField{KeyRegistry::Int("interstitial_first_level"), &Preferences::interstitial_first_level},
            IntField{KeyRegistry::Int("rewarded_count"), &Preferences::rewarded_count},
            FloatField{KeyRegistry::Float("game_life_time"), &Preferences::game_life_time},
            FloatField{KeyRegistry::Float("rating_life_time"), &Preferences::rating_life_time},
            IntField{KeyRegistry::Int("upgrade_time_seconds"), &Preferences::upgrade_time_seconds},
            IntField{KeyRegistry::Int("like_game"), &Preferences::like_game},
            IntField{KeyRegistry::Int("rate_game"), &Preferences::rate_game},
            IntField{KeyRegistry::Int("gdpr_accepted"), &Preferences::gdpr_accepted},
            TextField{KeyRegistry::Text("launch_date"), &Preferences::launch_date},
            TextField{KeyRegistry::Text("rate_date"), &Preferences::rate_date},
            IntField{KeyRegistry::Int("session_count"), &Preferences::session_count},
            IntField{KeyRegistry::Int("bonus_permanent_double"), &Preferences::bonus_permanent_double},
            IntField{KeyRegistry::Int("bonus_timed_loop"), &Preferences::bonus_timed_loop},
            IntField{KeyRegistry::Int("bonus_timed_frequency"), &Preferences::bonus_timed_frequency},
            IntField{KeyRegistry::Int("bonus_timed_delay"), &Preferences::bonus_timed_delay},
            IntField{KeyRegistry::Int("bonus_golden"), &Preferences::bonus_golden},
            IntField{KeyRegistry::Int("bonus_team"), &Preferences::bonus_team},
            IntField{KeyRegistry::Int("bonus_speed"), &Preferences::bonus_speed},
            IntField{KeyRegistry::Int("booster_permanent_state"), &Preferences::booster_permanent_state},
            TextField{KeyRegistry::Text("building_order"), &Preferences::building_order},
            TextField{KeyRegistry::Text("max_worker_order"), &Preferences::max_worker_order},
            IntField{KeyRegistry::Int("bonus_falling"), &Preferences::bonus_falling},
            IntField{KeyRegistry::Int("falling_bonus_frequency"), &Preferences::falling_bonus_frequency},
            IntField{KeyRegistry::Int("bonus_vip"), &Preferences::bonus_vip},
            IntField{KeyRegistry::Int("bonus_vip_min_world"), &Preferences::bonus_vip_min_world},
            IntField{KeyRegistry::Int("bonus_vip_delay"), &Preferences::bonus_vip_delay},
            IntField{KeyRegistry::Int("bonus_vip_frequency"), &Preferences::bonus_vip_frequency},
            IntField{KeyRegistry::Int("bonus_vip_min"), &Preferences::bonus_vip_min},
            IntField{KeyRegistry::Int("bonus_vip_max"), &Preferences::bonus_vip_max},
        };
        // Catches a row added or dropped without this count being changed. It cannot notice a
        // header field that has no row, so a new stored field needs its member, its key, its row
        // and a new count here.
        static_assert(std::size(fields) == 38);
        return fields;
    }
};

Preferences& Preferences::Instance() {
    // Any difference in generation triggers a reload, not just a higher number. The old object is
    // destroyed then, which is why a reference kept from an earlier call would dangle.
    if (!_instance || _loadedFrom != DataManager::StoreGeneration()) {
        _instance.reset(new Preferences());
        _loadedFrom = DataManager::StoreGeneration();
        _instance->Load();
    }
    return *_instance;
}

// Saves nothing, since each setter has already put its values into the store. _loadedFrom keeps
// its value; the null pointer alone makes Instance() load again.
void Preferences::DestroyInstance() {
    _instance.reset();
}

// Each row overwrites its member with what the store returns, so the header's initial values, such
// as 30 for falling_bonus_frequency, do not survive a load. The default that counts is the one in
// the key.
void Preferences::Load() {
    const engine::PreferenceStore& store = DataManager::Store();
    for (const Fields::Field& field : Fields::All()) {
        std::visit(
            [&](const auto& f) {
                using F = std::decay_t<decltype(f)>;
                // The lambda is compiled once per alternative of the variant, and if constexpr
                // drops the branches whose getter does not fit that member's type.
                if constexpr (std::is_same_v<F, Fields::IntField>) {
                    this->*f.member = store.GetInt(f.key.key, f.key.def);
                } else if constexpr (std::is_same_v<F, Fields::FloatField>) {
                    this->*f.member = store.GetFloat(f.key.key, f.key.def);
                } else {
                    // Takes whatever is neither int nor float, so a fourth kind of field would
                    // land here unless it gets its own test above.
                    this->*f.member = store.GetString(f.key.key, f.key.def);
                }
            },
            field);
    }
}

// Called by both Change helpers, also when a zero was ignored or the value is the same as before.
void Preferences::Save() {
    engine::PreferenceStore& store = DataManager::Store();
    for (const Fields::Field& field : Fields::All()) {
        std::visit(
            [&](const auto& f) {
                using F = std::decay_t<decltype(f)>;
                if constexpr (std::is_same_v<F, Fields::IntField>) {
                    store.SetInt(f.key.key, this->*f.member);
                } else if constexpr (std::is_same_v<F, Fields::FloatField>) {
                    store.SetFloat(f.key.key, this->*f.member);
                } else {
                    store.SetString(f.key.key, this->*f.member);
                }
            },
            field);
    }
    // One transaction for all fields; a failed flush is logged by the store and
    // retried with the next one.
    if (_batchDepth == 0) {
        // Inside a batch this is skipped: thirty setter calls walk the table thirty times but lead
        // to a single flush in ~Batch().
        store.Flush();
    }
}

Preferences::Batch::~Batch() {
    // Nested batches count down, so going from 2 to 1 does nothing and going from 1 to 0 flushes,
    // even if no setter ran in between.
    if (--_batchDepth == 0) {
        DataManager::Store().Flush();
    }
}
