#include "engine/JsonParser.h"

#include "engine/Log.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace engine {

namespace {

// JSON numbers always use a decimal point, whatever locale the game runs in.
double ParseCNumber(const std::string& token) {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(token.c_str(), nullptr, c);
}

// Without an exponent a double holds any number of fewer than 309 digits.
bool MayOverflow(std::string_view token) {
    return token.size() > 308 || token.find_first_of("eE") != std::string_view::npos;
}

bool IsNumberStart(char c) {
    return c == '-' || (c >= '0' && c <= '9');
}

bool IsNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// One pass over the text that checks nesting depth (outside strings) and turns
// numbers that do not fit a double into null, which the tree builder would reject
// outright. Returns an error text, or nothing when the document may be built.
class PreScan {
public:
    PreScan(std::string& text, int maxDepth) : _text(text), _maxDepth(maxDepth) {}

    std::optional<std::string> Run() {
        int depth = 0;
        std::size_t i = 0;
        while (i < _text.size()) {
            const char c = _text[i];
            if (c == '"') {
                i = SkipString(i);
                continue;
            }
            if (c == '{' || c == '[') {
                if (++depth > _maxDepth) {
                    return "nesting deeper than " + std::to_string(_maxDepth) + " levels";
                }
            } else if (c == '}' || c == ']') {
                --depth;
            } else if (IsNumberStart(c) || IsWordChar(c)) {
                i = CheckScalar(i);
                continue;
            }
            ++i;
        }
        return std::nullopt;
    }

private:
    // Skips a string starting at the opening quote. A string followed by a colon
    // is a member name, remembered so that warnings can name the member.
    std::size_t SkipString(std::size_t start) {
        std::size_t i = start + 1;
        while (i < _text.size() && _text[i] != '"') {
            i += (_text[i] == '\\') ? 2 : 1;
        }
        const std::size_t end = std::min(i, _text.size());
        std::size_t next = end + 1;
        while (next < _text.size() &&
               (_text[next] == ' ' || _text[next] == '\t' || _text[next] == '\n' || _text[next] == '\r')) {
            ++next;
        }
        if (next < _text.size() && _text[next] == ':') {
            _lastKey.assign(_text, start + 1, end - start - 1);
        }
        return end + 1;
    }

    std::size_t CheckScalar(std::size_t start) {
        const bool word = !IsNumberStart(_text[start]) ||
                          (_text[start] == '-' && start + 1 < _text.size() && _text[start + 1] == 'I');
        std::size_t end = start + 1;
        while (end < _text.size() && (word ? IsWordChar(_text[end]) : IsNumberChar(_text[end]))) {
            ++end;
        }
        const std::string_view token = std::string_view(_text).substr(start, end - start);
        if (!(word ? (token == "NaN" || token == "Infinity" || token == "-Infinity") : MayOverflow(token))) {
            return end;
        }
        const std::string text(token);
        if (!word && std::isfinite(ParseCNumber(text))) {
            return end;
        }
        EngineLog().Warning("JSON member \"" + _lastKey + "\" holds a number that is not finite (" + text +
                            "); read as missing");
        _text.replace(start, end - start, "null");
        return start + 4;
    }

    std::string& _text;
    int _maxDepth;
    std::string _lastKey;
};

} // namespace

JsonParseResult JsonParser::Parse(std::string_view text, const JsonLimits& limits) {
    JsonParseResult result;
    if (text.size() > limits.maxBytes) {
        result.error = "document of " + std::to_string(text.size()) + " bytes exceeds the limit of " +
                       std::to_string(limits.maxBytes);
        return result;
    }
    std::string copy(text);
    if (auto error = PreScan(copy, limits.maxDepth).Run()) {
        result.error = *error;
        return result;
    }
    try {
        result.value = nlohmann::json::parse(copy);
    } catch (const nlohmann::json::exception& e) {
        result.error = e.what();
    } catch (const std::exception& e) {
        result.error = e.what();
    }
    return result;
}

} // namespace engine
