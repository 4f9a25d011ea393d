#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace SDKBundle {

// The single key/value parameter of an event: an integer stays an integer, anything
// else is text. Events without a parameter carry std::nullopt.
struct EventParam {
    std::string name;
    std::variant<std::int64_t, std::string> value;

    bool IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
    // The value as text, as the text-only destinations receive it.
    std::string Text() const {
        return IsInteger() ? std::to_string(std::get<std::int64_t>(value)) : std::get<std::string>(value);
    }
    bool operator==(const EventParam&) const = default;
};

using OptionalParam = std::optional<EventParam>;

} // namespace SDKBundle
