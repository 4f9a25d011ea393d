/*
 * Turns the members of one JSON object into plain C++ values, giving a default instead of an
 * error. Lookups go through Member, which folds absent and null into nullptr; the typed readers
 * then check the kind before calling get, because nlohmann's get throws on an incompatible one.
 * Int and Int64 share Integer, and Float builds on Double. A record holds only a pointer into the
 * tree, so nested records point into the same document.
 */
#include "engine/JsonRecord.h"

#include "engine/Log.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

// A function-local static, so the pointer a record keeps to it stays valid after the constructor
// or Record has returned.
const nlohmann::json& EmptyObject() {
    static const nlohmann::json empty = nlohmann::json::object();
    return empty;
}

// The why text continues the sentence after the member name, as in: JSON member "id" is not
// finite; read as missing.
void WarnMissing(std::string_view name, std::string_view why) {
    EngineLog().Warning("JSON member \"" + std::string(name) + "\" " + std::string(why) +
                        "; read as missing");
}

} // namespace

JsonRecord::JsonRecord(const nlohmann::json& object)
    : _object(object.is_object() ? &object : &EmptyObject()) {}

const nlohmann::json* JsonRecord::Member(std::string_view name) const {
    const auto it = _object->find(name);
    if (it == _object->end() || it->is_null()) {
        return nullptr;
    }
    return &*it;
}

bool JsonRecord::Has(std::string_view name) const {
    return Member(name) != nullptr;
}

std::optional<std::int64_t> JsonRecord::Integer(std::string_view name, std::int64_t low, std::int64_t high,
                                                const char* what) const {
    const nlohmann::json* m = Member(name);
    if (m == nullptr) {
        return std::nullopt;
    }
    if (m->is_number_integer()) {
        // nlohmann's parser stores non-negative integers as unsigned, so each case is compared in
        // its own type; casting 2^63 to signed first would make it negative. The low bound needs
        // no check here because both callers pass a negative one.
        if (m->is_number_unsigned()) {
            const auto u = m->get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(high)) {
                return static_cast<std::int64_t>(u);
            }
        } else {
            const auto v = m->get<std::int64_t>();
            if (v >= low && v <= high) {
                return v;
            }
        }
        WarnMissing(name, std::string("is outside the range of ") + what);
        return std::nullopt;
    }
    if (m->is_number_float()) {
        const double d = m->get<double>();
        if (!std::isfinite(d)) {
            WarnMissing(name, "is not finite");
            return std::nullopt;
        }
        // A whole-valued float such as 3.0 or 1e3 is accepted as an integer; 2.5 is refused rather
        // than rounded.
        if (std::trunc(d) != d) {
            WarnMissing(name, std::string("holds a fraction where ") + what + " is expected");
            return std::nullopt;
        }
        // Both bounds are compared as doubles; the upper one of a 64-bit range
        // rounds up to 2^63, which itself does not fit.
        if (d >= static_cast<double>(low) && d < static_cast<double>(high) + 1.0) {
            return static_cast<std::int64_t>(d);
        }
        WarnMissing(name, std::string("is outside the range of ") + what);
        return std::nullopt;
    }
    WarnMissing(name, std::string("is a ") + m->type_name() + " where " + what + " is expected");
    return std::nullopt;
}

std::int32_t JsonRecord::Int(std::string_view name) const {
    const auto v = Integer(name, std::numeric_limits<std::int32_t>::min(),
                           std::numeric_limits<std::int32_t>::max(), "a 32-bit integer");
    // The cast cannot lose bits: Integer has already held the value to the 32-bit range, so
    // 3000000000 arrives here as nullopt and reads as 0.
    return static_cast<std::int32_t>(v.value_or(0));
}

std::int64_t JsonRecord::Int64(std::string_view name) const {
    return Integer(name, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                   "a 64-bit integer")
        .value_or(0);
}

double JsonRecord::Double(std::string_view name) const {
    const nlohmann::json* m = Member(name);
    if (m == nullptr) {
        return 0.0;
    }
    if (!m->is_number()) {
        WarnMissing(name, std::string("is a ") + m->type_name() + " where a number is expected");
        return 0.0;
    }
    const double d = m->get<double>();
    if (!std::isfinite(d)) {
        WarnMissing(name, "is not finite");
        return 0.0;
    }
    return d;
}

float JsonRecord::Float(std::string_view name) const {
    const double d = Double(name);
    // Checked before narrowing, since converting a double beyond the float range is undefined
    // behaviour. 1e39 warns and reads as 0, while a missing member arrives as 0.0 and passes.
    if (std::abs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
        WarnMissing(name, "is outside the range of a float");
        return 0.0F;
    }
    return static_cast<float>(d);
}

bool JsonRecord::Bool(std::string_view name) const {
    const nlohmann::json* m = Member(name);
    if (m == nullptr) {
        return false;
    }
    if (!m->is_boolean()) {
        WarnMissing(name, std::string("is a ") + m->type_name() + " where a boolean is expected");
        return false;
    }
    return m->get<bool>();
}

std::optional<std::string> JsonRecord::String(std::string_view name) const {
    const nlohmann::json* m = Member(name);
    if (m == nullptr) {
        return std::nullopt;
    }
    if (!m->is_string()) {
        WarnMissing(name, std::string("is a ") + m->type_name() + " where a string is expected");
        return std::nullopt;
    }
    return m->get<std::string>();
}

JsonRecord JsonRecord::Record(std::string_view name) const {
    const nlohmann::json* m = Member(name);
    if (m == nullptr) {
        return JsonRecord(EmptyObject());
    }
    if (!m->is_object()) {
        WarnMissing(name, std::string("is a ") + m->type_name() + " where an object is expected");
        return JsonRecord(EmptyObject());
    }
    // The nested record points at the child node itself, so it depends on the document staying
    // alive, not on this record.
    return JsonRecord(*m);
}

} // namespace engine
