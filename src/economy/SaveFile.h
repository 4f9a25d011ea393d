#pragma once

#include "engine/PrefValue.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// A saved game as one JSON document a player can keep or move to another device:
//   {"format": "plinthor-save", "version": 1,
//    "keys": {"TotalDiamonds_": {"type": "int", "value": 120}, ...},
//    "checksum": "<16 hex digits>"}
// Every key of the store goes in with its kind. Floats that JSON cannot hold (infinities,
// NaN) are written as the texts "inf", "-inf" and "nan". The checksum (64-bit FNV-1a of the
// "keys" object as written) catches a damaged or hand-edited file.
class SaveFile {
public:
    static constexpr std::string_view format = "plinthor-save";
    static constexpr int version = 1;

    static std::string Write(const engine::PrefMap& values);
    // The values of a document, or nothing with the reason in `error`: not JSON, another
    // format or version, a wrong checksum, a key the game does not keep, or a key of another
    // kind than the key registry gives it.
    static std::optional<engine::PrefMap> Read(std::string_view text, std::string& error);
    // The same for a file, which must be a regular file of at most `maxFileBytes`; the
    // reason reads after the file's name ("is not a saved game file ...", "was refused: ...").
    static std::optional<engine::PrefMap> ReadFile(const std::filesystem::path& file, std::string& error);
    static constexpr std::uintmax_t maxFileBytes = 20ULL * 1024 * 1024;
    // Why a key with this kind cannot be in the game's store; empty when it can.
    static std::string CheckKey(std::string_view key, engine::PrefKind kind);
};
