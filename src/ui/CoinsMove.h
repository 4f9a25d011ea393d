#pragma once

#include "engine/Behaviour.h"

#include <cstdint>
#include <glm/glm.hpp>

namespace UiScripts {

class CoinMovement;

// One coin or gem icon of a flight to its counter. Each time it is shown it starts
// where it was placed, pops up from nothing, then flies at a constant speed to the
// counter, pulses it on arrival and switches itself off. Positions are the icon's
// local position under its group, in reference pixels of the HUD canvas.
class CoinsMove : public engine::Cloneable<CoinsMove, engine::Behaviour> {
public:
    glm::vec3 destination{0.0f};
    // Reference pixels per second; the group sets each coin's own.
    float moveSpeed = 1.0f;
    bool isGem = false;
    glm::vec3 startPostion{0.0f};
    bool isMove = false;
    // The group that launched it, told of the landing.
    CoinMovement* group = nullptr;

    static constexpr float arrivedWithin = 0.1f;
    static constexpr float shortestPop = 0.1f;
    static constexpr float longestPop = 0.25f;

    void ChangeSpeed(float speed) { moveSpeed = speed; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // How long the next pop takes: between the shortest and the longest, from the coin's
    // own sequence, so that the game's random draws (and its headless runs) stay as they are.
    float NextPopSeconds();
    // Where the coin's sequence of pops starts (its place in the group).
    void SeedPops(std::uint32_t seed) { _draw = seed * 7919U; }
    // Arrivals so far, for tests and the bench.
    int Arrivals() const { return _arrivals; }

private:
    void Arrive();

    std::uint32_t _draw = 0;
    float _popSeconds = shortestPop;
    float _popped = 0.0f;
    int _arrivals = 0;
};

} // namespace UiScripts
