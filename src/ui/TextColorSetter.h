#pragma once

#include "engine/Behaviour.h"

#include <glm/glm.hpp>

namespace engine {
class Button;
class Text;
} // namespace engine

class RewardButton;

// The label of a rewarded control in the colour of what it can do: `enableColor` when the
// button can be pressed, `disableColor` when not, and `enableColor` from the moment its
// reward button first reports a loaded video.
class TextColorSetter : public engine::Behaviour {
public:
    engine::Button* button = nullptr;
    engine::Text* childText = nullptr;
    glm::vec4 disableColor{0.6f, 0.6f, 0.6f, 1.0f};
    glm::vec4 enableColor{1.0f};
    RewardButton* rewardButton = nullptr;
    bool once = false;

    void OnEnable() override;
    void OnDisable() override { once = false; }
    void Update() override;
};
