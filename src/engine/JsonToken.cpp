/*
 * Answers questions about one node of a parsed JSON tree without copying the tree, passing absence
 * along instead of failing. Kind reduces the library's node types to JsonKind, and the As readers
 * test it first so that get is not called on a mismatched node. Lookups return new tokens that
 * point into the same tree; a failed one returns a token with no node, so chained lookups need no
 * checks in between.
 */
#include "engine/JsonToken.h"

#include <limits>

namespace engine {

JsonKind JsonToken::Kind() const {
    if (_node == nullptr) {
        return JsonKind::Missing;
    }
    switch (_node->type()) {
    case nlohmann::json::value_t::object:
        return JsonKind::Object;
    case nlohmann::json::value_t::array:
        return JsonKind::Array;
    case nlohmann::json::value_t::string:
        return JsonKind::String;
    case nlohmann::json::value_t::boolean:
        return JsonKind::Boolean;
    case nlohmann::json::value_t::number_integer:
        return JsonKind::Integer;
    // 2^63 - 1 is still Integer, while 2^63 becomes Float, so AsInteger gives nothing for it and
    // AsNumber gives a double.
    case nlohmann::json::value_t::number_unsigned:
        // Above the signed 64-bit range an integer cannot be read as one.
        return _node->get<std::uint64_t>() <=
                       static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                   ? JsonKind::Integer
                   : JsonKind::Float;
    case nlohmann::json::value_t::number_float:
        return JsonKind::Float;
    // Takes null nodes and also the library's binary and discarded types.
    default:
        return JsonKind::Null;
    }
}

JsonToken JsonToken::operator[](std::string_view name) const {
    if (_node == nullptr || !_node->is_object()) {
        return {};
    }
    const auto it = _node->find(name);
    return it == _node->end() ? JsonToken() : JsonToken(*it);
}

JsonToken JsonToken::operator[](std::size_t index) const {
    // The bounds check has to come before the access: indexing a const nlohmann array past its end
    // is undefined behaviour.
    if (_node == nullptr || !_node->is_array() || index >= _node->size()) {
        return {};
    }
    return JsonToken((*_node)[index]);
}

std::size_t JsonToken::Size() const {
    if (_node == nullptr || !(_node->is_object() || _node->is_array())) {
        return 0;
    }
    return _node->size();
}

std::vector<std::pair<std::string, JsonToken>> JsonToken::Members() const {
    std::vector<std::pair<std::string, JsonToken>> out;
    if (_node != nullptr && _node->is_object()) {
        for (const auto& [name, value] : _node->items()) {
            out.emplace_back(name, JsonToken(value));
        }
    }
    return out;
}

std::vector<JsonToken> JsonToken::Elements() const {
    std::vector<JsonToken> out;
    if (_node != nullptr && _node->is_array()) {
        for (const auto& value : *_node) {
            out.emplace_back(value);
        }
    }
    return out;
}

std::optional<std::string> JsonToken::AsString() const {
    if (Kind() != JsonKind::String) {
        return std::nullopt;
    }
    return _node->get<std::string>();
}

std::optional<std::int64_t> JsonToken::AsInteger() const {
    if (Kind() != JsonKind::Integer) {
        return std::nullopt;
    }
    return _node->get<std::int64_t>();
}

std::optional<double> JsonToken::AsNumber() const {
    const JsonKind kind = Kind();
    if (kind != JsonKind::Integer && kind != JsonKind::Float) {
        return std::nullopt;
    }
    // Integers beyond 2^53 may be rounded here: 9007199254740993 reads as 9007199254740992.
    // AsInteger keeps them exact.
    return _node->get<double>();
}

std::optional<bool> JsonToken::AsBool() const {
    if (Kind() != JsonKind::Boolean) {
        return std::nullopt;
    }
    return _node->get<bool>();
}

} // namespace engine
