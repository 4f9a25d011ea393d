/*
 * Handles the A/B values through one table, whose rows tie a JSON name to a member of the default
 * values, a member of a test case, a settings setter and a failover text, some of which a row may
 * leave empty. The members and the setter are held in variants, so the type inside picks the
 * branch that reads or writes, and an empty slot falls through without effect. Reading fills the
 * two records from JSON; writing ends in WriteInt or WriteText. The kind matters where the type
 * cannot tell: a switch is stored as text like any other, and failover values are all text.
 */
#include "remoteconfig/AbField.h"

#include "economy/EarnedUpgradeTime.h"
#include "economy/Preferences.h"
#include "engine/JsonRecord.h"
#include "engine/Log.h"

#include <charconv>

namespace {
using K = AbField::Kind;
using D = DefaultValues;
using T = TestData;
using P = Preferences;

// Members in the order of the file's default values; the last two only a case has.
const AbField kFields[] = {
    {"rating_display_1", K::Int, &D::rating_display_1, {}, &P::SetRating_display_1, "70"},
    {"rating_display_2", K::Int, &D::rating_display_2, {}, &P::SetRating_display_2, "80"},
    {"rating_display_3", K::Int, &D::rating_display_3, {}, &P::SetRating_display_3, "90"},
    {"rating_time_delay", K::Int, &D::rating_time_delay, {}, &P::SetRating_time_delay, "1200"},
    {"rating_frequency", K::Int, &D::rating_frequency, {}, &P::SetRating_frequency, "8"},
    {"interstital_levelup", K::Bool, &D::interstital_levelup, &T::interstital_levelup, &P::SetInterstital_levelup,
     "true"},
    {"inter_pause_after_RV", K::Int, &D::inter_pause_after_RV, {}, &P::SetInter_pause_after_RV, "120"},
    {"interstitial_frequency", K::Int, &D::interstitial_frequency, &T::interstitial_frequency,
     &P::SetInterstitial_frequency, "60"},
    {"interstitial_first_delay", K::Int, &D::interstitial_first_delay, &T::interstitial_first_delay,
     &P::SetInterstitial_first_delay, "60"},
    {"interstitial_first_level", K::Int, &D::interstitial_first_level, &T::interstitial_first_level,
     &P::SetInterstitial_first_level, "1"},
    {"upgrade_time_seconds", K::Int, &D::upgrade_time_seconds, &T::upgrade_time_seconds,
     &P::SetUpgrade_time_seconds, "30"},
    {"ab_test_users", K::Int, &D::ab_test_users, {}, {}, {}},
    {"bonus_permanent_double", K::Bool, &D::bonus_permanent_double, &T::bonus_permanent_double,
     &P::SetBonus_permanent_double, "false"},
    {"bonus_timed_loop", K::Bool, &D::bonus_timed_loop, &T::bonus_timed_loop, &P::SetBonus_timed_loop, "false"},
    {"bonus_timed_frequency", K::Int, &D::bonus_timed_frequency, &T::bonus_timed_frequency,
     &P::SetBonus_timed_frequency, "45"},
    {"bonus_timed_delay", K::Int, &D::bonus_timed_delay, &T::bonus_timed_delay, &P::SetBonus_timed_delay, "45"},
    {"bonus_golden", K::Bool, &D::bonus_golden, &T::bonus_golden, &P::SetBonus_golden, "false"},
    {"bonus_team", K::Bool, &D::bonus_team, &T::bonus_team, &P::SetBonus_team, "false"},
    {"bonus_speed", K::Bool, &D::bonus_speed, &T::bonus_speed, &P::SetBonus_speed, "false"},
    {"building_order", K::Text, &D::building_order, &T::building_order, &P::SetBuilding_order,
     "1,2,5,3,4,6,9,12,13,14,16,17,18"},
    {"max_worker_order", K::Text, &D::max_worker_order, &T::max_worker_order, &P::SetMax_worker_order,
     "20,35,50,75,95,115,135,155,175,195,215,235,255"},
    {"bonus_falling", K::Switch, &D::bonus_falling, &T::bonus_falling, &P::SetBonus_falling, "enabled"},
    {"falling_bonus_frequency", K::Int, &D::falling_bonus_frequency, &T::falling_bonus_frequency,
     &P::SetFalling_bonus_frequency, "30"},
    {"bonus_vip", K::Bool, &D::bonus_vip, &T::bonus_vip, &P::SetBonus_vip, "false"},
    {"bonus_vip_min_world", K::Int, &D::bonus_vip_min_world, &T::bonus_vip_min_world, &P::SetBonus_vip_min_world,
     "1"},
    {"bonus_vip_delay", K::Int, &D::bonus_vip_delay, &T::bonus_vip_delay, &P::SetBonus_vip_delay, "15"},
    {"bonus_vip_frequency", K::Int, &D::bonus_vip_frequency, &T::bonus_vip_frequency, &P::SetBonus_vip_frequency,
     "15"},
    {"bonus_vip_min", K::Int, &D::bonus_vip_min, &T::bonus_vip_min, &P::SetBonus_vip_min, "8"},
    {"bonus_vip_max", K::Int, &D::bonus_vip_max, &T::bonus_vip_max, &P::SetBonus_vip_max, "16"},
    {"id", K::Text, {}, &T::id, {}, {}},
    {"panel_size", K::Int, {}, &T::panel_size, {}, {}},
};

// Reads the leading number, so "70" gives 70. On failure from_chars leaves the value untouched, so
// text without a number, or one too large for int, gives 0.
int ToInt(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// "enabled" and "disabled" exactly; any other text (other capitalisation included) is no answer.
std::optional<int> SwitchValue(const std::optional<std::string>& text) {
    // A missing text equals neither word, so it also ends as no answer.
    if (text == "enabled") {
        return 1;
    }
    if (text == "disabled") {
        return 0;
    }
    return std::nullopt;
}

bool NonEmpty(const std::optional<std::string>& text) {
    return text.has_value() && !text->empty();
}

// One reader for both record types: the slot's member pointer says which JSON type to ask for and
// where to put it. An empty slot reads nothing.
template <class Record, class Slot> void ReadInto(const engine::JsonRecord& from, const AbField& f, Record& into,
                                                  const Slot& slot) {
    if (const auto* m = std::get_if<int Record::*>(&slot)) {
        into.*(*m) = from.Int(f.name);
    } else if (const auto* b = std::get_if<bool Record::*>(&slot)) {
        into.*(*b) = from.Bool(f.name);
    } else if (const auto* t = std::get_if<AbField::Text Record::*>(&slot)) {
        into.*(*t) = from.String(f.name);
    }
}
} // namespace

// The span points at a static table, so it stays valid for the whole run. Callers write settings
// in row order.
std::span<const AbField> AbField::All() {
    return kFields;
}

// Exact, case-sensitive search; null when no row has the name. The pointer leads into the static
// table and must not be freed.
const AbField* AbField::Find(std::string_view name) {
    for (const AbField& f : kFields) {
        if (f.name == name) {
            return &f;
        }
    }
    return nullptr;
}

// Rows without a default member, `id` and `panel_size`, leave the record as it was.
void AbField::ReadDefault(const engine::JsonRecord& from, DefaultValues& into) const {
    ReadInto(from, *this, into, inDefaults);
}

// Rows that a case cannot carry, such as the rating values, are skipped by their empty slot.
void AbField::ReadCase(const engine::JsonRecord& from, TestData& into) const {
    ReadInto(from, *this, into, inCase);
}

void AbField::WriteInt(Preferences& settings, int value) const {
    // Defaults, failover and case numbers all pass here, so the earned reduction is applied the
    // same way to each. A row without an int setter, such as `ab_test_users`, writes nothing.
    if (const auto* setter = std::get_if<void (Preferences::*)(int)>(&set)) {
        // The tuned upgrade base carries the reduction the player earned.
        (settings.*(*setter))(name == "upgrade_time_seconds" ? EarnedUpgradeTime::Apply(value) : value);
    }
}

void AbField::WriteText(Preferences& settings, const std::string& value) const {
    // Does nothing unless the row's setter takes a string.
    if (const auto* setter = std::get_if<void (Preferences::*)(std::string)>(&set)) {
        (settings.*(*setter))(value);
    }
}

// Numbers and booleans are written even when 0 or false, while an empty or missing text leaves the
// setting as it stands.
void AbField::WriteDefault(Preferences& settings, const DefaultValues& values) const {
    if (const auto* m = std::get_if<int DefaultValues::*>(&inDefaults)) {
        WriteInt(settings, values.*(*m));
    } else if (const auto* b = std::get_if<bool DefaultValues::*>(&inDefaults)) {
        WriteInt(settings, values.*(*b) ? 1 : 0);
    } else if (const auto* t = std::get_if<Text DefaultValues::*>(&inDefaults)) {
        const Text& text = values.*(*t);
        // The setter of a switch takes an int: "enabled" writes 1, "disabled" writes 0, and
        // "Enabled" writes nothing, so the earlier setting stays.
        if (kind == Kind::Switch) {
            if (auto on = SwitchValue(text)) {
                WriteInt(settings, *on);
            }
        } else if (NonEmpty(text)) {
            WriteText(settings, *text);
        }
    }
}

void AbField::WriteFailover(Preferences& settings) const {
    // `ab_test_users`, `id` and `panel_size` have no failover text and are left alone.
    if (failover.empty()) {
        return;
    }
    switch (kind) {
    case Kind::Int:
        WriteInt(settings, ToInt(failover));
        break;
    case Kind::Bool:
        WriteInt(settings, failover == "true" ? 1 : 0);
        break;
    case Kind::Text:
        WriteText(settings, std::string(failover));
        break;
    case Kind::Switch:
        // The fallback to 1 applies only if the table's text is neither of the two words;
        // "enabled" gives 1 by itself.
        WriteInt(settings, SwitchValue(std::string(failover)).value_or(1));
        break;
    }
}

// Decides whether a case changes this setting. WriteCase relies on a true answer when it
// dereferences the text and the switch value, so the two must change together.
bool AbField::Overrides(const TestData& c) const {
    if (std::holds_alternative<std::monostate>(set)) {
        return false; // `id` and `panel_size` are saved as keys, not settings
    }
    if (const auto* m = std::get_if<int TestData::*>(&inCase)) {
        // 0 or a negative number means the case leaves the default in place, so a case cannot set
        // a number to 0.
        return c.*(*m) > 0;
    }
    if (const auto* b = std::get_if<bool TestData::*>(&inCase)) {
        // A case can turn a boolean on but not off: with a default of true, false in the case
        // leaves true.
        return c.*(*b);
    }
    if (const auto* t = std::get_if<Text TestData::*>(&inCase)) {
        const bool something = NonEmpty(c.*(*t));
        if (something) {
            // The last message needs no name check: only three text rows have a setter, and the
            // other two are named before it.
            engine::EngineLog().Info(name == "building_order"     ? "buiding order have something"
                                     : name == "max_worker_order" ? "max_worker_order have something"
                                                                  : "bonus_falling have something");
        }
        // A switch must also hold a known word; "on" is non-empty but overrides nothing.
        return kind == Kind::Switch ? something && SwitchValue(c.*(*t)).has_value() : something;
    }
    return false;
}

void AbField::WriteCase(Preferences& settings, const TestData& c) const {
    if (!Overrides(c)) {
        return;
    }
    if (const auto* m = std::get_if<int TestData::*>(&inCase)) {
        WriteInt(settings, c.*(*m));
    } else if (std::holds_alternative<bool TestData::*>(inCase)) {
        // Overrides has already turned false away, so the value here is true.
        WriteInt(settings, 1);
    } else if (const auto* t = std::get_if<Text TestData::*>(&inCase)) {
        if (kind == Kind::Switch) {
            // Both this dereference and the one for plain text hold because Overrides found the
            // text non-empty and, for a switch, recognised.
            WriteInt(settings, *SwitchValue(c.*(*t)));
        } else {
            WriteText(settings, *(c.*(*t)));
        }
    }
}

// Gives the case's raw value as text, whether or not it would override the setting. A missing text
// and a row without a case member both give an empty string.
std::string AbField::CaseText(const TestData& c) const {
    if (const auto* m = std::get_if<int TestData::*>(&inCase)) {
        return std::to_string(c.*(*m));
    }
    if (const auto* b = std::get_if<bool TestData::*>(&inCase)) {
        return c.*(*b) ? "true" : "false";
    }
    if (const auto* t = std::get_if<Text TestData::*>(&inCase)) {
        return (c.*(*t)).value_or("");
    }
    return "";
}

// Wider than Overrides, as it asks whether the case exists rather than whether it changes a
// setting. A negative number, an unknown switch word, or `panel_size` 50 alone makes a case
// present, though none of them alters a setting.
bool AbField::IsSet(const TestData& c) const {
    if (const auto* m = std::get_if<int TestData::*>(&inCase)) {
        return c.*(*m) != 0;
    }
    if (const auto* b = std::get_if<bool TestData::*>(&inCase)) {
        return c.*(*b);
    }
    if (const auto* t = std::get_if<Text TestData::*>(&inCase)) {
        // Any id counts, even an empty one; other texts only when non-empty.
        return name == "id" ? (c.*(*t)).has_value() : NonEmpty(c.*(*t));
    }
    return false;
}
