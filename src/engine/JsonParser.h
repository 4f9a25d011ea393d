#pragma once

#include "engine/Outcome.hpp"

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

// Limits applied to a document before any tree is built, so that a hostile or
// broken download cannot exhaust memory or the stack.
struct JsonLimits {
    std::size_t maxBytes = std::size_t{1024} * 1024;
    int maxDepth = 64;
};

// The tree, or the reason it could not be built.
using JsonParseResult = Outcome<nlohmann::json>;

// Parses JSON text without ever throwing. Numbers too large for a double
// (1e400) and the non-standard literals NaN and Infinity do not sink the whole
// document: each one reads as null, so the member it belongs to counts as
// missing, and a warning naming that member goes to the engine log.
class JsonParser {
public:
    static JsonParseResult Parse(std::string_view text, const JsonLimits& limits = {});
};

} // namespace engine
