#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class JsonKind { Missing, Null, Object, Array, String, Integer, Float, Boolean };

// A read-only view of one node of a parsed document, for code that has to
// check the shape of a document itself (which members exist, their kinds) before
// reading it. Looking up an absent member or index gives a Missing token rather
// than failing. The document must outlive its tokens.
class JsonToken {
public:
    JsonToken() = default;
    explicit JsonToken(const nlohmann::json& node) : _node(&node) {}

    JsonKind Kind() const;
    bool IsMissing() const { return _node == nullptr; }
    bool Is(JsonKind kind) const { return Kind() == kind; }

    // Member of an object, element of an array; Missing otherwise.
    JsonToken operator[](std::string_view name) const;
    JsonToken operator[](std::size_t index) const;
    // Members of an object or elements of an array; 0 for anything else.
    std::size_t Size() const;
    // Object members come sorted by name: the tree does not keep document order.
    std::vector<std::pair<std::string, JsonToken>> Members() const;
    std::vector<JsonToken> Elements() const;

    // The value when the token is of that kind, nothing otherwise.
    std::optional<std::string> AsString() const;
    std::optional<std::int64_t> AsInteger() const;
    std::optional<double> AsNumber() const; // integers and floats
    std::optional<bool> AsBool() const;

    const nlohmann::json* Node() const { return _node; }

private:
    const nlohmann::json* _node = nullptr;
};

} // namespace engine
