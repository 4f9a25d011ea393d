#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Reads a plain record out of a JSON object by member name. A member that is
// absent, null or of the wrong kind counts as missing: numbers read as 0,
// booleans as false, strings as absent, nested records as empty. Members the
// caller never asks for are ignored. A member present with the wrong kind (a
// string where a number is expected, a fraction or an out-of-range number where
// a 32-bit integer is expected) also logs a warning naming it. Nothing throws.
class JsonRecord {
public:
    // Views `object`, which must outlive the record. Anything other than an
    // object reads as a record with no members.
    explicit JsonRecord(const nlohmann::json& object);

    bool Has(std::string_view name) const;

    std::int32_t Int(std::string_view name) const;
    std::int64_t Int64(std::string_view name) const;
    double Double(std::string_view name) const;
    float Float(std::string_view name) const;
    bool Bool(std::string_view name) const;
    std::optional<std::string> String(std::string_view name) const;
    JsonRecord Record(std::string_view name) const;

    // The member itself, or nullptr when absent or null.
    const nlohmann::json* Member(std::string_view name) const;

private:
    std::optional<std::int64_t> Integer(std::string_view name, std::int64_t low, std::int64_t high,
                                        const char* what) const;

    const nlohmann::json* _object;
};

} // namespace engine
