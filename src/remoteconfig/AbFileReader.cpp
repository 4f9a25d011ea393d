/*
 * Turns the text of an A/B file into a RootObject and a list of complaints about it. Each part is
 * handled twice: the fields of AbField::All() pull their values through JsonRecord, then
 * CheckMembers walks the raw JSON to list names and kinds that do not fit. Complaints do not stop
 * the reading, so a result can hold both a root and problems. Only text that fails to parse, or
 * that is not an object at the top, yields an error and no root.
 */
#include "remoteconfig/AbFileReader.h"

#include "engine/JsonParser.h"
#include "engine/JsonRecord.h"
#include "remoteconfig/AbField.h"

#include <cmath>
#include <limits>

namespace {
using nlohmann::json;

// Accepts whole numbers in either JSON form: 45 and 45.0 pass, while 45.5 and 3000000000 do not.
bool IsInt32(const json& v) {
    if (v.is_number_integer()) {
        // Unsigned values are fetched as unsigned, since one above the signed 64-bit range would
        // turn negative as int64 and might then pass the range test.
        const auto n = v.is_number_unsigned() ? static_cast<long double>(v.get<std::uint64_t>())
                                              : static_cast<long double>(v.get<std::int64_t>());
        return n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max();
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        return std::isfinite(d) && d == std::floor(d) && d >= std::numeric_limits<std::int32_t>::min() &&
               d <= std::numeric_limits<std::int32_t>::max();
    }
    return false;
}

// Only the JSON type is compared; for a Switch the wording of the string is not looked at here.
bool KindFits(AbField::Kind kind, const json& v) {
    switch (kind) {
    case AbField::Kind::Int:
        return IsInt32(v);
    case AbField::Kind::Bool:
        return v.is_boolean();
    case AbField::Kind::Text:
    case AbField::Kind::Switch:
        return v.is_string();
    }
    return false;
}

// Lists the members of `object` that are unknown or of the wrong kind for the given part.
template <class Belongs> void CheckMembers(const json& object, const std::string& where, Belongs belongs,
                                           std::vector<std::string>& problems) {
    // A null part counts as absent and is not reported, just as a null member is passed over
    // below.
    if (!object.is_object()) {
        if (!object.is_null()) {
            problems.push_back(where + " is not an object");
        }
        return;
    }
    for (const auto& [name, value] : object.items()) {
        const AbField* f = AbField::Find(name);
        // A name known to the table is still unknown in the wrong part: panel_size belongs to a
        // case, so it is reported under DefaultValues.
        if (f == nullptr || !belongs(*f)) {
            problems.push_back(where + "." + name + ": unknown member");
        } else if (!value.is_null() && !KindFits(f->kind, value)) {
            problems.push_back(where + "." + name + ": wrong kind (read as missing)");
        }
    }
}

bool InDefaults(const AbField& f) {
    return !std::holds_alternative<std::monostate>(f.inDefaults);
}
bool InCase(const AbField& f) {
    return !std::holds_alternative<std::monostate>(f.inCase);
}
} // namespace

AbFileReader::Result AbFileReader::Read(std::string_view text) {
    Result r;
    engine::JsonLimits limits;
    // The cap has to be set before Parse, which receives it with the text.
    limits.maxBytes = kMaxBytes;
    auto parsed = engine::JsonParser::Parse(text, limits);
    if (!parsed) {
        r.error = parsed.error;
        return r;
    }
    const json& doc = *parsed.value;
    if (!doc.is_object()) {
        r.error = "the file is not a JSON object";
        return r;
    }
    for (const auto& [name, value] : doc.items()) {
        if (name != "custom_ads_units" && name != "DefaultValues" && name != "ABTests") {
            r.problems.push_back(name + ": unknown member");
        }
    }
    const engine::JsonRecord root(doc);
    RootObject out;
    const engine::JsonRecord ads = root.Record("custom_ads_units");
    out.custom_ads_units.ios_fs = ads.String("ios_fs");
    out.custom_ads_units.ios_rv = ads.String("ios_rv");

    const engine::JsonRecord defaults = root.Record("DefaultValues");
    for (const AbField& f : AbField::All()) {
        f.ReadDefault(defaults, out.DefaultValues);
    }
    if (const json* d = root.Member("DefaultValues")) {
        CheckMembers(*d, "DefaultValues", InDefaults, r.problems);
    }

    const engine::JsonRecord tests = root.Record("ABTests");
    const json* testsJson = root.Member("ABTests");
    if (testsJson != nullptr && testsJson->is_object()) {
        for (const auto& [name, value] : testsJson->items()) {
            // Letter(12) is 'M', the first letter past the range, so 'L' still passes while "M",
            // "a" and "AB" are reported.
            if (name.size() != 1 || name[0] < 'A' || name[0] >= RootObject::Letter(RootObject::kCaseLetters)) {
                r.problems.push_back("ABTests." + name + ": unknown member (cases are A to L)");
            }
        }
    } else if (testsJson != nullptr) {
        r.problems.push_back("ABTests is not an object");
    }
    // Walks the twelve slots rather than the members of the file, so slot i always belongs to
    // letter 'A' + i whatever order the file lists its cases in.
    for (int i = 0; i < RootObject::kCaseLetters; ++i) {
        const std::string letter(1, RootObject::Letter(i));
        const engine::JsonRecord c = tests.Record(letter);
        for (const AbField& f : AbField::All()) {
            f.ReadCase(c, out.ABTests[static_cast<std::size_t>(i)]);
        }
        // The contains test must come first: operator[] on a const json object requires the key to
        // exist.
        if (testsJson != nullptr && testsJson->is_object() && testsJson->contains(letter)) {
            CheckMembers((*testsJson)[letter], "ABTests." + letter, InCase, r.problems);
        }
    }
    // Filled only here, so the early returns above leave root empty and the caller can tell
    // failure by that alone.
    r.root = std::move(out);
    return r;
}
