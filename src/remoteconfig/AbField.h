#pragma once

#include "remoteconfig/DefaultValues.h"
#include "remoteconfig/TestData.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

class Preferences;

namespace engine {
class JsonRecord;
}

// One tunable member of the A/B file: its name, its kind, where it sits in the default
// values and in a test case, and how it lands in the settings. The rules of the file
// (what a missing member means, what a case may override) live here once, for the
// download, the failover table and `plinthor --check-ab`.
struct AbField {
    enum class Kind {
        Int,    // JSON number; a 0 leaves the setting as it was
        Bool,   // JSON true/false; a default always writes, a case only switches on
        Text,   // JSON string; written only when non-empty
        Switch, // JSON string "enabled"/"disabled" that becomes a boolean setting
    };
    using Text = std::optional<std::string>;
    using InDefaults = std::variant<std::monostate, int DefaultValues::*, bool DefaultValues::*, Text DefaultValues::*>;
    using InCase = std::variant<std::monostate, int TestData::*, bool TestData::*, Text TestData::*>;
    using Setter = std::variant<std::monostate, void (Preferences::*)(int), void (Preferences::*)(std::string)>;

    std::string_view name;
    Kind kind;
    InDefaults inDefaults; // empty: not a default value (`id`, `panel_size`)
    InCase inCase;         // empty: no case may change it
    Setter set;            // empty: not a setting (`ab_test_users`)
    std::string_view failover; // the value written when the file cannot be had; empty: none

    // Every member, default values first in file order, then the members only a case has.
    static std::span<const AbField> All();
    static const AbField* Find(std::string_view name);

    void ReadDefault(const engine::JsonRecord& from, DefaultValues& into) const;
    void ReadCase(const engine::JsonRecord& from, TestData& into) const;
    // Writes the file's default value into the settings by the rule of its kind.
    void WriteDefault(Preferences& settings, const DefaultValues& values) const;
    void WriteFailover(Preferences& settings) const;
    // The case changes this member (the rule of the case table).
    bool Overrides(const TestData& testCase) const;
    void WriteCase(Preferences& settings, const TestData& testCase) const;
    // The case's value as text, for reports ("true", "45", "1,2,3").
    std::string CaseText(const TestData& testCase) const;
    // The member is set at all, as counting the cases in use sees it.
    bool IsSet(const TestData& testCase) const;

private:
    void WriteInt(Preferences& settings, int value) const;
    void WriteText(Preferences& settings, const std::string& value) const;
};
