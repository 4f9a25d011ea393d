#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Text;
}

namespace UiScripts {

// Shows the running boost's countdown on another panel: each frame it copies the
// HUD's booster timer text.
class RewardPanel : public engine::Behaviour {
public:
    engine::Text* timerText = nullptr;

    void Update() override;
};

} // namespace UiScripts
