#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Button;
class GameObject;
} // namespace engine

// A panel whose way back appears a moment after it opens, so that the player looks at
// what it offers first: `backButton` grows in after `backDelay` seconds and only then can
// `myButton` (its button) be pressed.
class PanelScript : public engine::Behaviour {
public:
    engine::GameObject* backButton = nullptr;
    engine::Button* myButton = nullptr;
    static constexpr float backDelay = 1.15f;
    static constexpr float growSeconds = 0.2f;

    void OnEnable() override;
    void OnDisable() override;
};
