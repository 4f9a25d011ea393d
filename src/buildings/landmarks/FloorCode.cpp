/*
 * Converts a floor's path settings to and from a short text of words: the path form, the carried
 * kinds, then optional ramp marks. Parse takes the words off the front with NextWord and gives up
 * at the first one it cannot accept. "R2.5 bw +L" means a rotating path with distance 2.5, brick
 * and wood, and the last-ramp flag.
 */
#include "buildings/landmarks/FloorCode.h"

#include <charconv>
#include <sstream>

namespace BuildingScripts {

namespace {

std::string_view NextWord(std::string_view& text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    const std::size_t end = text.find(' ');
    std::string_view word = text.substr(0, end);
    // find returns npos for the last word, and the view may not be shortened by more than its
    // size.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end);
    return word;
}

} // namespace

std::optional<FloorCode> FloorCode::Parse(std::string_view text) {
    FloorCode code;
    std::string_view path = NextWord(text);
    if (path == "S") {
        code.isRotate = false;
    } else if (path.size() > 1 && path.front() == 'R') {
        const char* first = path.data() + 1;
        const char* last = path.data() + path.size();
        auto [end, error] = std::from_chars(first, last, code.distanceToPlaceBrick);
        if (error != std::errc() || end != last || code.distanceToPlaceBrick <= 0.0f) {
            return std::nullopt;
        }
        code.isRotate = true;
    } else {
        return std::nullopt;
    }
    std::string_view carry = NextWord(text);
    if (carry.empty()) {
        return std::nullopt;
    }
    for (char c : carry) {
        // An unknown letter is bound to isMirror for a moment, but the next test refuses it before
        // anything is written. A flag already set means a repeated letter, as in "bb".
        bool& flag = c == 'b' ? code.isBrick : c == 'w' ? code.isWood : code.isMirror;
        if ((c != 'b' && c != 'w' && c != 'm') || flag) {
            return std::nullopt;
        }
        flag = true;
    }
    for (std::string_view mark = NextWord(text); !mark.empty(); mark = NextWord(text)) {
        // "+L" is accepted only before "+A", the order in which ToString writes them, and neither
        // may occur twice.
        if (mark == "+L" && !code.isLastRampActive && !code.isAllRampsActive) {
            code.isLastRampActive = true;
        } else if (mark == "+A" && !code.isAllRampsActive) {
            code.isAllRampsActive = true;
        } else {
            return std::nullopt;
        }
    }
    return code;
}

std::string FloorCode::ToString() const {
    std::ostringstream out;
    if (isRotate) {
        // The stream's default precision keeps six significant digits, so 1.234567 is written as
        // 1.23457.
        out << 'R' << distanceToPlaceBrick;
    } else {
        out << 'S';
    }
    out << ' ' << (isBrick ? "b" : "") << (isWood ? "w" : "") << (isMirror ? "m" : "");
    out << (isLastRampActive ? " +L" : "") << (isAllRampsActive ? " +A" : "");
    return out.str();
}

} // namespace BuildingScripts
