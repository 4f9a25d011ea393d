#include "ui/CoinsMove.h"

#include "engine/Ease.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "ui/CoinMovement.h"
#include "ui/GamePlayGui.h"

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
    const float unit = static_cast<float>(x & 0xFFFFU) / 65535.0f;
    return shortestPop + (longestPop - shortestPop) * unit;
}

void CoinsMove::OnEnable() {
    engine::Transform& t = transform();
    engine::KillTweens(t);
    isMove = false;
    t.SetLocalPosition(startPostion);
    t.SetLocalScale(glm::vec3(0.0f));
    engine::DoScale(t, 1.0f, NextPopSeconds()).SetEase(engine::Ease::OutBounce).OnComplete([this] {
        isMove = true;
    });
}

void CoinsMove::OnDisable() {
    engine::KillTweens(transform());
    isMove = false;
}

void CoinsMove::Update() {
    if (!isMove) {
        return;
    }
    engine::Transform& t = transform();
    const glm::vec3 here = t.LocalPosition();
    const glm::vec3 toGo = destination - here;
    const float distance = glm::length(toGo);
    const float step = moveSpeed * static_cast<float>(world().time().deltaTime);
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
    gameObject().SetActive(false);
    if (group != nullptr) {
        group->CoinLanded();
    }
}

} // namespace UiScripts
