/*
 * Runs a worker in, lets it throw bricks on a timer and runs it off again. ShowSuperWorker starts
 * the run in, whose end calls StartThrowing; that sets `_canDropBricks`, the switch that lets
 * FixedUpdate alternate between PickBrick and DropBrick. HideSuperWorker clears the switch and
 * starts the run off, and it is reached from outside, from the used-up timer, or when there is no
 * item left to place. `_leaving` marks the run off, so that a new show can turn it around.
 */
#include "workers/SuperEmployeeScript.h"

#include "buildings/BuildingManagerScript.h"
#include "buildings/WorkSite.h"
#include "engine/Animator.h"
#include "engine/AnimatorParams.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "workers/BrickMovementScript.h"
#include "workers/CrewEffects.h"

namespace Helpers {

void SuperEmployeeScript::Awake() {
    _animator = gameObject().GetComponent<engine::Animator>();
}

// The copied pointer still refers to the source's hand, so it is exchanged for the copy's own. If
// the map has none it becomes null, and bricks then leave from the worker's position.
void SuperEmployeeScript::OnCloned(const engine::CloneMap& map) {
    if (brickPosition != nullptr) {
        engine::GameObject* hand = map.Remap(&brickPosition->gameObject());
        brickPosition = hand != nullptr ? &hand->transform() : nullptr;
    }
}

void SuperEmployeeScript::Run(bool on) {
    if (_animator != nullptr) {
        _animator->SetBool(engine::AnimatorParams::SimpleWalk, on);
    }
}

// Looks at the point at the worker's own height to stay upright, and skips a point it already
// stands on, which gives no direction.
void SuperEmployeeScript::FaceTowards(const glm::vec3& point) {
    glm::vec3 level = point;
    level.y = transform().Position().y;
    if (glm::length(level - transform().Position()) > 1e-4f) {
        transform().LookAt(level);
    }
}

void SuperEmployeeScript::ShowSuperWorker() {
    // Shown again while it runs off (a second reward): it turns back from where it is.
    const bool wasOut = !gameObject().ActiveSelf();
    // Ends a run off that is still going; otherwise two moves would pull at the same transform,
    // and the old one would switch the worker off when it finished.
    engine::KillTweens(transform(), false);
    gameObject().SetActive(true);
    if (_animator == nullptr) {
        _animator = gameObject().GetComponent<engine::Animator>();
    }
    if (wasOut && StartPosition != nullptr) {
        transform().SetPosition(StartPosition->Position());
    }
    // The run off normally refills the timer at its end, but that callback was dropped with the
    // tween, so it is done here. A worker shown again while it is still throwing keeps the time it
    // has left.
    if (_leaving) {
        _boosterTimer = throwingSeconds; // a new reward, a new 15 s
    }
    _leaving = false;
    _canDropBricks = false;
    if (StopPosition == nullptr) {
        StartThrowing(); // no stop authored: it throws from where it stands
        return;
    }
    FaceTowards(StopPosition->Position());
    Run(true);
    engine::DoMove(transform(), StopPosition->Position(), runSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] { StartThrowing(); });
}

void SuperEmployeeScript::StartThrowing() {
    Run(false);
    if (auto* building = BuildingScripts::BuildingManagerScript::Instance;
        building != nullptr && building->rotatePoint != nullptr) {
        FaceTowards(building->rotatePoint->Position());
    }
    if (_animator != nullptr) {
        _animator->SetBool(Start, true);
    }
    _canDropBricks = true;
}

// Throwing stops at once in every case, but a call for a hidden or already leaving worker goes no
// further, so the run off is not started again.
void SuperEmployeeScript::HideSuperWorker() {
    _canDropBricks = false;
    if (!gameObject().ActiveSelf() || _leaving) {
        return;
    }
    _leaving = true;
    if (_animator != nullptr) {
        _animator->SetBool(Start, false);
    }
    engine::KillTweens(transform(), false);
    if (EndPosition == nullptr) {
        gameObject().SetActive(false);
        _boosterTimer = throwingSeconds;
        return;
    }
    FaceTowards(EndPosition->Position());
    Run(true);
    engine::DoMove(transform(), EndPosition->Position(), runSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] {
            Run(false);
            _leaving = false;
            gameObject().SetActive(false);
            _boosterTimer = throwingSeconds;
        });
}

// Each step either throws or counts down. With a fixed step of 0.02 s the gap goes 0.05, 0.03,
// 0.01, -0.01, and the fourth step throws and resets it. Throwing steps return early, so they take
// nothing from the 15 s.
void SuperEmployeeScript::FixedUpdate() {
    if (!_canDropBricks) {
        return;
    }
    if (_boosterTimer <= 0.0f) {
        HideSuperWorker();
        return;
    }
    if (_delayTime < 0.0f) {
        DropBrick();
        _delayTime = throwGapSeconds;
        return;
    }
    // Picks once per throw: the flag stays set until DropBrick clears it, so the pile loses one
    // brick for each one thrown.
    if (!_isBrickPicked) {
        PickBrick();
        if (!_canDropBricks) {
            return; // the building was finished: it left
        }
    }
    const float step = world().time().fixedDeltaTime;
    _delayTime -= step;
    _boosterTimer -= step;
}

void SuperEmployeeScript::PickBrick() {
    const auto* gm = Managers::WorkSite::Current;
    if (gm == nullptr || gm->IsBuildingCompleted()) {
        HideSuperWorker();
        return;
    }
    _isBrickPicked = true;
    if (_animator != nullptr) {
        _animator->SetBool(Start, true);
    }
    if (auto* manager = BuildingScripts::BuildingManagerScript::Instance) {
        manager->RemoveBrickFromStack(SuperEmployeeIndex, SuperEmployeeGroupIndex);
    }
}

void SuperEmployeeScript::DropBrick() {
    if (!_canDropBricks) {
        return;
    }
    auto* gm = Managers::WorkSite::Current;
    _targetBrick = gm != nullptr ? gm->GetCurrentBrick(SuperEmployeeGroupIndex) : nullptr;
    // A missing work site also ends up here as a null item, which is why `gm` is used below
    // without a check.
    if (_targetBrick == nullptr) {
        HideSuperWorker();
        return;
    }
    auto* particles = CrewEffects::Current;
    _brick = particles != nullptr ? particles->GetBrickParticle() : nullptr;
    const engine::Transform& item = _targetBrick->transform();
    if (_brick != nullptr) {
        engine::Transform& piece = _brick->transform();
        piece.SetLocalScale(item.LocalScale());
        piece.SetPosition(brickPosition != nullptr ? brickPosition->Position() : transform().Position());
        piece.SetRotation(item.Rotation());
        _brick->SetMaterial(gm->tempBrickMaterial);
        // The thrown piece has taken the item's scale and rotation above, and here it gets the
        // item itself along with the place to fly to.
        _brick->SetBrickPosition(_targetBrick, item.Position());
    } else {
        _targetBrick->SetActive(true); // no piece to throw: the item appears at once
    }
    // Paid in both cases, whether a piece flies or the item was shown directly.
    gm->UpdateMoney();
    ++_throws;
    _isBrickPicked = false;
}

} // namespace Helpers
