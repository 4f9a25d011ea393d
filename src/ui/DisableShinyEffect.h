#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Button;
}

namespace Helpers {

class ShinyEffect;

// A control's shine plays only while the control can be pressed (an upgrade the player
// can afford, a level-up waiting), and each time the control appears it starts from the
// left edge again.
class DisableShinyEffect : public engine::Behaviour {
public:
    engine::Button* _button = nullptr;
    ShinyEffect* _shinyEffectForUgui = nullptr;

    void OnEnable() override;
    void Update() override;

private:
    void Follow();
};

} // namespace Helpers
