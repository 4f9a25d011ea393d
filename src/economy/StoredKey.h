#pragma once

#include "engine/PrefValue.h"

#include <cstdint>
#include <string_view>
#include <variant>

// The part of the game that defines what a stored key holds, and its subsystem.
// Other parts may read or write the key too; only its owner decides its meaning.
struct KeyOwner {
    std::string_view name;
    std::string_view subsystem;

    friend constexpr bool operator==(const KeyOwner&, const KeyOwner&) = default;
};

// How a registry entry covers stored keys.
enum class KeyMatch {
    Exact,      // the key itself
    Prefix,     // a family: the fixed start joined directly to an index or a name
    ObjectName, // a key equal to the name of a scene object (no fixed text at all)
};

// A key's default, in the key's kind; the alternatives are in engine::PrefKind order.
using KeyDefault = std::variant<std::int32_t, float, std::string_view>;

// One line of the key registry.
struct StoredKey {
    std::string_view key; // the whole key, or the fixed start of a family
    KeyMatch match;
    KeyDefault defaultValue;
    KeyOwner owner;

    constexpr engine::PrefKind Kind() const { return static_cast<engine::PrefKind>(defaultValue.index()); }
    // Whether a key in the store belongs to this entry (object-name entries match nothing:
    // the names are scene data).
    constexpr bool Covers(std::string_view stored) const {
        switch (match) {
        case KeyMatch::Exact:
            return stored == key;
        case KeyMatch::Prefix:
            return stored.starts_with(key);
        case KeyMatch::ObjectName:
            return false;
        }
        return false;
    }
};

// A registered key with the C++ type of its kind, checked when the game is compiled.
template <class T> struct TypedKey {
    std::string_view key;
    T def;
};
