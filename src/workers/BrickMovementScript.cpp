/*
 * Flies a piece in two phases: Update moves it to a point above the target, then a short tween
 * drops it and calls Landed. `_placeBrick` marks the second phase, in which Update leaves the
 * position to the tween. Landed parks and switches off the piece, then shows the target.
 */
#include "workers/BrickMovementScript.h"

#include "buildings/WorkSite.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Tween.h"
#include "engine/Tweens.h"
#include "engine/World.h"

namespace Helpers {

void BrickMovementScript::SetMaterial(const engine::Material& material) {
    if (brickRenderer == nullptr) {
        return;
    }
    const auto* gm = Managers::WorkSite::Current;
    (gm != nullptr && gm->UseGoldenBrick() ? gm->goldenBrickMaterial : material).ApplyTo(*brickRenderer);
}

void BrickMovementScript::SetBrickPosition(engine::GameObject* target, const glm::vec3& upPos) {
    // A pool smaller than the crew hands out pieces still in flight: the item the
    // piece was thrown at before must not stay invisible, so it appears now.
    if (gameObject().ActiveSelf() && _targetObject != nullptr && _targetObject != target) {
        // A landing drop still running would end in Landed, parking the piece in mid-flight and
        // showing the new target too early.
        engine::KillTweens(transform(), false);
        _targetObject->SetActive(true);
    }
    // With upPos.y at 2 the flight aims at 2.4; the drop later takes the same 0.4 off again.
    _upPosition = upPos + glm::vec3(0.0f, riseAbove, 0.0f);
    _targetObject = target;
    const auto* gm = Managers::WorkSite::Current;
    if (trailEffect != nullptr) {
        trailEffect->SetActive(gm != nullptr && gm->IsSuperEmployeeEnable());
    }
    if (goldenEffect != nullptr) {
        goldenEffect->SetActive(gm != nullptr && gm->UseGoldenBrick());
    }
    _placeBrick = false;
    gameObject().SetActive(true);
}

void BrickMovementScript::Update() {
    if (_placeBrick) {
        return;
    }
    engine::Transform& t = transform();
    const glm::vec3 here = t.Position();
    const glm::vec3 toGo = _upPosition - here;
    const float distance = glm::length(toGo);
    const float step = world().time().deltaTime * _movingSpeed;
    // Ending exactly on the point prevents overshooting, and a distance of 0 takes this branch, so
    // the division never sees it.
    t.SetPosition(distance <= step ? _upPosition : here + toGo * (step / distance));
    if (glm::length(_upPosition - t.Position()) < 0.1f) {
        _placeBrick = true;
        engine::DoMove(t, _upPosition - glm::vec3(0.0f, riseAbove, 0.0f), landingSeconds)
            .SetEase(engine::Ease::OutCubic)
            .OnComplete([this] { Landed(); });
    }
}

void BrickMovementScript::Landed() {
    if (auto* effects = CrewEffects::Current) {
        // Reported before parking, while the piece still lies where it landed.
        effects->PieceLanded(*this, sound, _upPosition);
    }
    transform().SetPosition(parkedAt);
    gameObject().SetActive(false);
    if (_targetObject != nullptr) {
        _targetObject->SetActive(true);
    }
    _placeBrick = false;
}

void BrickMovementScript::OnCloned(const engine::CloneMap& map) {
    // Without the remap a clone would recolour and switch the template's parts.
    brickRenderer = map.RemapComponent(brickRenderer);
    trailEffect = map.Remap(trailEffect);
    goldenEffect = map.Remap(goldenEffect);
}

} // namespace Helpers
