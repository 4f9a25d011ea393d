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
    // Looked up by view: a crew sets and the renderer reads these every frame.
    void SetBool(std::string_view name, bool value) {
        if (auto it = _bools.find(name); it != _bools.end()) {
            it->second = value;
        } else {
            _bools.emplace(std::string(name), value);
        }
    }
    bool GetBool(std::string_view name) const {
        auto it = _bools.find(name);
        return it != _bools.end() && it->second;
    }
    void SetFloat(std::string_view name, float value) {
        if (auto it = _floats.find(name); it != _floats.end()) {
            it->second = value;
        } else {
            _floats.emplace(std::string(name), value);
        }
    }
    float GetFloat(std::string_view name) const {
        auto it = _floats.find(name);
        return it == _floats.end() ? 0.0f : it->second;
    }
    float speed = 1.0f;
    bool enabled = true;

private:
    std::map<std::string, bool, std::less<>> _bools;
    std::map<std::string, float, std::less<>> _floats;
};

} // namespace engine
