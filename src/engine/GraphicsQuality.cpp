/*
 * Keeps the level index inside a list of names that the constructor makes non-empty.
 */
#include "engine/GraphicsQuality.h"

#include <algorithm>

namespace engine {

GraphicsQuality::GraphicsQuality()
    : GraphicsQuality({"Very Low", "Low", "Medium", "High", "Very High", "Ultra"}, 5) {}

GraphicsQuality::GraphicsQuality(std::vector<std::string> names, int level) : _names(std::move(names)) {
    // With no names the clamp's upper bound would be -1, below its lower bound, which std::clamp
    // does not allow.
    if (_names.empty()) {
        _names.emplace_back("Default");
    }
    SetLevel(level);
}

void GraphicsQuality::SetLevel(int level) {
    _level = std::clamp(level, 0, static_cast<int>(_names.size()) - 1);
}

bool GraphicsQuality::DecreaseLevel() {
    if (_level == 0) {
        return false;
    }
    --_level;
    return true;
}

} // namespace engine
