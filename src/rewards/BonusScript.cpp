/*
 * Runs one flight of the bonus per showing and books how it ended. OnEnable draws a new curve,
 * puts the object at its start, counts it as shown and starts a path tween. The flight then ends
 * in one of two ways: the tween completes and the object hides, or OnBonusButtonClick stops it and
 * asks the screen for the panel. The _tapped flag is what both endings check, so that a flight is
 * booked in the shared BonusSession as tapped or lost once, not twice.
 */
#include "rewards/BonusScript.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "rewards/BonusScreen.h"
#include "rewards/BonusSession.h"

void BonusScript::OnEnable() {
    _tapped = false;
    engine::Random& random = world().random();
    movingPath.clear();
    for (engine::Transform* point : path) {
        if (point == nullptr) {
            continue;
        }
        // Only the sideways place is redrawn. The world position is read after the local one is
        // written, since the tween follows world points and must see the new place.
        glm::vec3 local = point->LocalPosition();
        local.x = static_cast<float>(random.Range(sideMin, sideMaxExclusive));
        point->SetLocalPosition(local);
        movingPath.push_back(point->Position());
    }
    glm::vec3 scale = transform().LocalScale();
    scale.x = 1.0f;
    transform().SetLocalScale(scale);
    if (startPoint != nullptr) {
        transform().SetPosition(startPoint->Position());
    }
    Other::BonusSession::Of(world()).shown += 1;
    if (reportBonusDisplayed) {
        reportBonusDisplayed("Flying Bonus");
    }
    // The object may be shown again while a tween of an earlier showing still holds its transform;
    // two tweens would pull it along different curves.
    engine::KillTweens(transform());
    if (movingPath.empty()) {
        return;
    }
    engine::DoPath(transform(), movingPath, flightSeconds, engine::PathType::CatmullRom, 10, true)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] {
            if (!_tapped) {
                Other::BonusSession::Of(world()).lost += 1;
            }
            gameObject().SetActive(false);
        });
}

void BonusScript::OnBonusButtonClick() {
    if (_tapped || !gameObject().ActiveInHierarchy()) {
        return;
    }
    // Set before the tween is killed and the object hidden, so that the completion callback can't
    // book this flight as lost and a second tap returns at the top.
    _tapped = true;
    engine::KillTweens(transform());
    (parent != nullptr ? *parent : gameObject()).SetActive(false);
    Other::BonusSession& session = Other::BonusSession::Of(world());
    if (screen != nullptr && screen->ShowBonusPanel()) {
        session.tapped += 1;
    } else {
        session.lost += 1;
    }
}
