#pragma once

#include <string>
#include <vector>

namespace engine {

// Named graphics quality levels, lowest first. The renderer reads the current
// level; the low-memory guard steps it down.
class GraphicsQuality {
public:
    GraphicsQuality();
    GraphicsQuality(std::vector<std::string> names, int level);

    int Level() const { return _level; }
    const std::string& LevelName() const { return _names[static_cast<std::size_t>(_level)]; }
    const std::vector<std::string>& Names() const { return _names; }
    // Clamped to the known levels.
    void SetLevel(int level);
    // One step lower; false when already at the lowest.
    bool DecreaseLevel();

private:
    std::vector<std::string> _names;
    int _level = 0;
};

} // namespace engine
