#pragma once

#include <string>

namespace engine {

// A loaded scene. Objects point at the scene they belong to; the persistent
// scene holds the objects kept across scene changes.
class Scene {
public:
    Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}
    const std::string& Name() const { return _name; }
    int BuildIndex() const { return _buildIndex; }

private:
    std::string _name;
    int _buildIndex;
};

} // namespace engine
