/*
 * Runs one coin through two phases: a pop that scales it up from zero, then a straight flight to
 * its destination. OnEnable resets both phases, isMove tells Update which one is running, and
 * Arrive ends the flight by pulsing the counter, switching the coin off and telling the group.
 */
#include "ui/CoinsMove.h"

#include "engine/Ease.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "ui/CoinMovement.h"
#include "ui/GamePlayGui.h"

#include <algorithm>

namespace UiScripts {

void CoinsMove::Awake() {
    startPostion = transform().LocalPosition();
}

float CoinsMove::NextPopSeconds() {
    // One step of a 32-bit integer hash: cheap, even enough for a cosmetic spread.
    std::uint32_t x = ++_draw * 0x9E3779B9U;
    x ^= x >> 16U;
    x *= 0x85EBCA6BU;
    x ^= x >> 13U;
    // The low 16 bits become a fraction from 0 to 1: 0 gives a pop of 0.1 s and 65535 one of 0.25
    // s.
    const float unit = static_cast<float>(x & 0xFFFFU) / 65535.0f;
    return shortestPop + (longestPop - shortestPop) * unit;
}

void CoinsMove::OnEnable() {
    engine::Transform& t = transform();
    isMove = false;
    t.SetLocalPosition(startPostion);
    t.SetLocalScale(glm::vec3(0.0f));
    _popSeconds = NextPopSeconds();
    _popped = 0.0f;
}

void CoinsMove::OnDisable() {
    isMove = false;
}

void CoinsMove::Update() {
    engine::Transform& t = transform();
    if (!isMove) {
        // The pop, stepped here rather than by a tween: coins fly many times a second.
        _popped += static_cast<float>(world().time().deltaTime);
        const float k = std::min(1.0f, _popped / _popSeconds);
        t.SetLocalScale(glm::vec3(engine::Evaluate(engine::Ease::OutBounce, k)));
        isMove = k >= 1.0f;
        return;
    }
    const glm::vec3 here = t.LocalPosition();
    const glm::vec3 toGo = destination - here;
    const float distance = glm::length(toGo);
    const float step = moveSpeed * static_cast<float>(world().time().deltaTime);
    // A step that would overshoot lands exactly on the destination: at speed 500 and 0.02 s the
    // step is 10, so 8 units left are covered at once. This also avoids dividing by a zero
    // distance.
    t.SetLocalPosition(distance <= step ? destination : here + toGo * (step / distance));
    if (glm::length(destination - t.LocalPosition()) < arrivedWithin) {
        Arrive();
    }
}

void CoinsMove::Arrive() {
    ++_arrivals;
    if (auto* gui = GamePlayGui::Instance) {
        if (isGem) {
            gui->GemPopUp();
        } else {
            gui->CashPopUp();
        }
    }
    isMove = false;
    // Must come before CoinLanded, which looks for coins still active.
    gameObject().SetActive(false);
    if (group != nullptr) {
        group->CoinLanded();
    }
}

} // namespace UiScripts
