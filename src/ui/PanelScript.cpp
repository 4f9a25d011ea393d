/*
 * Holds back a panel's button on each opening: it stays unpressable until the grow-in ends, 1.15 +
 * 0.2 = 1.35 s later.
 */
#include "ui/PanelScript.h"

#include "engine/Button.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"

void PanelScript::OnEnable() {
    if (myButton != nullptr) {
        myButton->interactable = false;
    }
    if (backButton == nullptr) {
        return;
    }
    engine::Transform& t = backButton->transform();
    // A tween left from an earlier opening could otherwise finish during this one and enable the
    // button too soon.
    engine::KillTweens(t);
    t.SetLocalScale(glm::vec3(0.0f));
    engine::DoScale(t, 1.0f, growSeconds).SetDelay(backDelay).SetEase(engine::Ease::Linear).OnComplete([this] {
        if (myButton != nullptr) {
            myButton->interactable = true;
        }
    });
}

void PanelScript::OnDisable() {
    if (myButton != nullptr) {
        myButton->interactable = false;
    }
}
