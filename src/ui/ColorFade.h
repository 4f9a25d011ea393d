#pragma once

#include "engine/Behaviour.h"

#include <glm/glm.hpp>

namespace engine {
class Graphic;
}

// A colour that fades from `startColor` to `endColor` in 1.5 s, again and again, while
// shown (an alert that asks to be looked at); back to the start colour when hidden.
class ColorFade : public engine::Behaviour {
public:
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Graphic* material = nullptr;
    static constexpr float fadeSeconds = 1.5f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    double _since = 0.0;
};
