#include "ui/MoveUpDownAnim.h"

#include "engine/Ease.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "engine/World.h"

void MoveUpDownAnim::OnEnable() {
    _nextAt = world().time().time + waitStart;
}

void MoveUpDownAnim::OnDisable() {
    engine::KillTweens(transform());
    glm::vec3 at = transform().LocalPosition();
    at.y = myY;
    transform().SetLocalPosition(at); // whole again at the next showing
}

void MoveUpDownAnim::Update() {
    if (world().time().time + 1e-6 >= _nextAt) {
        _nextAt += period;
        Dip();
    }
}

void MoveUpDownAnim::Dip() {
    engine::Transform& t = transform();
    engine::KillTweens(t);
    engine::DoLocalMoveAxis(t, 1, downY, backT).SetEase(engine::Ease::InBack).OnComplete([this] {
        engine::DoLocalMoveAxis(transform(), 1, myY, upT).SetDelay(waitDelay).SetEase(engine::Ease::OutBack);
    });
}
