#pragma once

#include "engine/Behaviour.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {
class GameObject;
}

namespace UiScripts {

class CoinsMove;

// A group of flying coins (or gems) on the HUD: when it is shown every coin pops up
// and flies to the counter, the faster the later in the group, so that they arrive
// one after another and each pulses the counter. The HUD shows a group after a
// payout; `FlyFrom` first moves it to where the money or the gems were earned.
class CoinMovement : public engine::Cloneable<CoinMovement, engine::Behaviour> {
public:
    std::vector<CoinsMove*> coins;
    float startSpeed = 500.0f;
    float addSpeed = 50.0f;
    // The counter's frame the coins fly to, and whether they are gems.
    engine::GameObject* counter = nullptr;
    bool isGem = false;
    // Hides the group once its last coin has landed (single coins used in turn); the
    // HUD's payout groups are hidden by the HUD instead.
    bool closeWhenLanded = false;

    void Awake() override;
    void OnEnable() override;

    // Shows the group again with its coins starting at this screen point (pixels,
    // origin bottom-left), or at its authored place when nothing is given.
    void FlyFrom(const glm::vec2& screen);
    void FlyFromHome();

    // A screen point as a local position under this group; nothing when the group or
    // its canvas is not on screen.
    bool ToLocal(const glm::vec2& screen, glm::vec3& local) const;
    // A coin of the group has reached the counter.
    void CoinLanded();

private:
    void AimAtCounter();
    void Relaunch();

    glm::vec3 _home{0.0f};
    bool _homeKept = false;
};

} // namespace UiScripts
