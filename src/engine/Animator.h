#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace engine {

// Animation state as named parameters the renderer reads (the game names them) and a
// playback speed.
class Animator : public Cloneable<Animator, Component> {
public:
    void SetBool(std::string_view name, bool value) { _bools[std::string(name)] = value; }
    bool GetBool(std::string_view name) const {
        auto it = _bools.find(std::string(name));
        return it != _bools.end() && it->second;
    }
    void SetFloat(std::string_view name, float value) { _floats[std::string(name)] = value; }
    float GetFloat(std::string_view name) const {
        auto it = _floats.find(std::string(name));
        return it == _floats.end() ? 0.0f : it->second;
    }
    float speed = 1.0f;
    bool enabled = true;

private:
    std::map<std::string, bool, std::less<>> _bools;
    std::map<std::string, float, std::less<>> _floats;
};

} // namespace engine
