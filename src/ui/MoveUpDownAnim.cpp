#include "ui/MoveUpDownAnim.h"

#include "engine/Ease.h"
#include "engine/Transform.h"
#include "engine/World.h"

#include <algorithm>
#include <cmath>

void MoveUpDownAnim::OnEnable() {
    _startAt = world().time().time + waitStart;
}

void MoveUpDownAnim::OnDisable() {
    glm::vec3 at = transform().LocalPosition();
    at.y = myY;
    transform().SetLocalPosition(at); // whole again at the next showing
}

void MoveUpDownAnim::Update() {
    const double since = world().time().time - _startAt;
    float y = myY;
    if (since >= 0.0) {
        // Within one period: down, a wait at the bottom, back up, then still until the next.
        const auto t = static_cast<float>(std::fmod(since, static_cast<double>(period)));
        if (t < backT) {
            y = myY + (downY - myY) * engine::Evaluate(engine::Ease::InBack, t / backT);
        } else if (t < backT + waitDelay) {
            y = downY;
        } else if (t < backT + waitDelay + upT) {
            y = downY + (myY - downY) * engine::Evaluate(engine::Ease::OutBack, (t - backT - waitDelay) / upT);
        }
    }
    glm::vec3 at = transform().LocalPosition();
    if (at.y != y) {
        at.y = y;
        transform().SetLocalPosition(at);
    }
}
