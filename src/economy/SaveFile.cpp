/*
 * Turns the stored keys into a checksummed JSON text and back, and refuses a document as a whole
 * when one part of it does not hold. Write hashes the compact text of the keys and puts the hash
 * beside them. Read checks the outer shape, then format and version, then rebuilds that same
 * compact text to compare hashes, and only after that converts the entries one by one and puts
 * each through CheckKey. ReadFile limits what is read from disk and wraps the reason Read gives.
 * The functions share no state, so the map and `error` are their whole result.
 */
#include "economy/SaveFile.h"

#include "economy/KeyRegistry.h"
#include "engine/AtomicFile.h"
#include "engine/JsonParser.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

// Building objects keep the moment they were last left under their own name.
constexpr std::string_view buildingNamePrefix = "Building-";

// Each byte is xored in before the multiplication, which wraps modulo 2^64 by the rules of
// unsigned arithmetic.
std::string Checksum(const std::string& keys) {
    std::uint64_t hash = 14695981039346656037ULL;
    // The bytes are taken as unsigned: a signed char above 0x7f would be sign-extended and flip
    // the upper bits of the hash.
    for (const unsigned char c : keys) {
        hash = (hash ^ c) * 1099511628211ULL;
    }
    // Sixteen digits and the closing zero. The padding keeps small hashes at full length, so that
    // two checksums can be compared as plain text.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// The JSON library writes NaN and infinities as null, which Read would refuse, so they become
// texts first.
nlohmann::json FloatValue(float v) {
    if (std::isnan(v)) {
        return "nan";
    }
    if (std::isinf(v)) {
        return v > 0 ? "inf" : "-inf";
    }
    return v;
}

// The inverse of FloatValue. A number without a fraction is accepted too; null, true or another
// text gives nothing, since a JSON value of another type never equals a string.
std::optional<float> ReadFloat(const nlohmann::json& v) {
    if (v.is_number()) {
        return static_cast<float>(v.get<double>());
    }
    if (v == "nan") {
        return std::numeric_limits<float>::quiet_NaN();
    }
    if (v == "inf" || v == "-inf") {
        return v == "inf" ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    }
    return std::nullopt;
}

} // namespace

std::string SaveFile::CheckKey(std::string_view key, engine::PrefKind kind) {
    const StoredKey* entry = KeyRegistry::Find(key);
    if (entry == nullptr) {
        // Reached only when the registry has no entry: "Building-9" passes as a string, while the
        // same name as an int goes on to the refusal below.
        if (kind == engine::PrefKind::String && key.starts_with(buildingNamePrefix)) {
            return {};
        }
        return "the game keeps no key \"" + std::string(key) + "\"";
    }
    if (entry->Kind() != kind) {
        return "key \"" + std::string(key) + "\" is " + engine::PrefKindName(kind) + ", the game keeps it as " +
               engine::PrefKindName(entry->Kind());
    }
    return {};
}

std::string SaveFile::Write(const engine::PrefMap& values) {
    nlohmann::ordered_json keys = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) {
        nlohmann::ordered_json entry;
        // JSON alone cannot tell the kinds apart: the string "inf" and a float infinity have the
        // same value text, and only the type separates them.
        entry["type"] = engine::PrefKindName(engine::KindOfValue(value));
        std::visit(
            [&entry](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, float>) {
                    entry["value"] = FloatValue(v);
                } else {
                    entry["value"] = v;
                }
            },
            value);
        keys[key] = std::move(entry);
    }
    // Hashed without indentation, although the document is written with it. Read hashes the same
    // compact form, so a change of whitespace between the elements does not break the checksum.
    const std::string keysText = keys.dump();
    nlohmann::ordered_json doc;
    doc["format"] = format;
    doc["version"] = version;
    doc["keys"] = keys;
    doc["checksum"] = Checksum(keysText);
    return doc.dump(1) + "\n";
}

std::optional<engine::PrefMap> SaveFile::Read(std::string_view text, std::string& error) {
    auto parsed = engine::JsonParser::Parse(text);
    if (!parsed || !parsed.value->is_object()) {
        error = "not a saved game: " + (parsed ? std::string("not a JSON object") : parsed.error);
        return std::nullopt;
    }
    const nlohmann::json& doc = *parsed.value;
    if (doc.value("format", std::string()) != format) {
        error = "not a saved game of this game (format is not \"" + std::string(format) + "\")";
        return std::nullopt;
    }
    // The lookup on a const document needs the key to exist, so `contains` comes first. The
    // integer test also turns away 1.0, which would compare equal to 1.
    if (!doc.contains("version") || !doc["version"].is_number_integer() || doc["version"] != version) {
        error = "saved by another version of the game (format version " +
                (doc.contains("version") ? doc["version"].dump() : std::string("missing")) + ", this game reads " +
                std::to_string(version) + ")";
        return std::nullopt;
    }
    if (!doc.contains("keys") || !doc["keys"].is_object() || !doc.contains("checksum") ||
        !doc["checksum"].is_string()) {
        error = "the file has no keys or no checksum";
        return std::nullopt;
    }
    // The checksum is of the keys as written; JSON reads them back in key order, which is
    // the order they were written in (the store's order).
    nlohmann::ordered_json keys = nlohmann::ordered_json::object();
    // The fields inside an entry keep their order as well, because "type" sorts before "value". A
    // field added in Write has to follow the sorted order too, or the two hashes differ.
    for (const auto& [key, entry] : doc["keys"].items()) {
        keys[key] = entry;
    }
    if (Checksum(keys.dump()) != doc["checksum"].get<std::string>()) {
        error = "the file is damaged (its checksum does not match)";
        return std::nullopt;
    }
    engine::PrefMap values;
    for (const auto& [key, entry] : doc["keys"].items()) {
        // An entry that is not an object gets an empty type and a null value, and so ends in the
        // error branch below as "no valid value".
        const std::string type = entry.is_object() ? entry.value("type", std::string()) : std::string();
        const nlohmann::json value = entry.is_object() && entry.contains("value") ? entry["value"] : nlohmann::json();
        engine::PrefValue v;
        // The integer test has to come before the conversion, which would cut 1.5 to 1 instead of
        // refusing it.
        if (type == "int" && value.is_number_integer() && value.get<long long>() >= std::numeric_limits<int32_t>::min() &&
            value.get<long long>() <= std::numeric_limits<int32_t>::max()) {
            v = static_cast<int32_t>(value.get<long long>());
        } else if (type == "float" && ReadFloat(value)) {
            v = *ReadFloat(value);
        } else if (type == "string" && value.is_string()) {
            v = value.get<std::string>();
        } else {
            error = "key \"" + key + "\" holds no valid " + (type.empty() ? std::string("value") : type);
            return std::nullopt;
        }
        // A well-formed entry can still be one the game has no place for. One such key rejects the
        // whole document, so the caller never gets part of a save.
        if (std::string why = CheckKey(key, engine::KindOfValue(v)); !why.empty()) {
            error = why;
            return std::nullopt;
        }
        values.emplace(key, std::move(v));
    }
    return values;
}

std::optional<engine::PrefMap> SaveFile::ReadFile(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    // When the size cannot be read, file_size returns the largest value of its type, which is over
    // the limit, so that failure is refused here as well.
    if (!std::filesystem::is_regular_file(file, ec) || std::filesystem::file_size(file, ec) > maxFileBytes) {
        error = "is not a saved game file (a regular file of at most 20 MB)";
        return std::nullopt;
    }
    // The limit is passed on because the file may have changed since its size was taken.
    const auto text = engine::AtomicFile::Read(file, maxFileBytes);
    if (!text) {
        error = "was refused: it cannot be read";
        return std::nullopt;
    }
    std::string why;
    auto values = Read(*text, why);
    if (!values) {
        error = "was refused: " + why;
    }
    return values;
}
