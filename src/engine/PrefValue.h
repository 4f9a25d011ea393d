#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

// The three kinds a preference can hold. The numbers are stored in the
// database, so they must never change.
enum class PrefKind { Int = 0, Float = 1, String = 2 };

// Alternatives are in PrefKind order, so index() is the kind.
using PrefValue = std::variant<int32_t, float, std::string>;

// Keys are looked up by string_view without building a std::string.
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

inline PrefKind KindOfValue(const PrefValue& value) {
    return static_cast<PrefKind>(value.index());
}

const char* PrefKindName(PrefKind kind);

} // namespace engine
