#pragma once

#include "engine/Behaviour.h"

#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace UiScripts {

// The running speed booster's badge: while a timed booster runs it slides in and
// shows the total factor ("x5") and the time left of the longest booster; it slides
// away when the last one ends. It follows the game manager's booster state each
// frame, so boosters restored at start-up show without anyone asking.
class BoosterTimeBadge : public engine::Behaviour {
public:
    engine::GameObject* badge = nullptr;
    engine::Text* timerText = nullptr;
    engine::Text* factorText = nullptr;
    // Local x of the badge off-screen and in place.
    float outX = 0.0f;
    float inX = 0.0f;

    // "x2", "x5", "x2.5".
    static std::string FactorText(float factor);

    void Update() override;

private:
    void Show();
    void Hide();

    bool _shown = false;
};

} // namespace UiScripts
