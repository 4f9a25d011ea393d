#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

// A value, or the reason there is none. Used where a failure is an ordinary
// result (bad input, missing file) rather than a fault.
template <class T> struct Outcome {
    std::optional<T> value;
    std::string error;

    explicit operator bool() const { return value.has_value(); }

    static Outcome Fail(std::string reason) {
        Outcome o;
        o.error = std::move(reason);
        return o;
    }
};

} // namespace engine
