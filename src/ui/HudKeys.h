#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace UiScripts {

// The keyboard on the game screen. 1, 2 and 3 press the earning, speed and worker
// upgrade buttons, so a key buys exactly what a click buys, with the same checks. Esc
// closes the panel opened last, or opens the quit confirmation when none is open. While
// a panel is open the upgrade keys do nothing, as its backdrop takes the clicks too.
class HudKeys : public engine::Behaviour {
public:
    engine::Button* earningButton = nullptr;
    engine::Button* speedButton = nullptr;
    engine::Button* countButton = nullptr;
    engine::GameObject* quitPanel = nullptr;

    void Update() override;
};

} // namespace UiScripts
